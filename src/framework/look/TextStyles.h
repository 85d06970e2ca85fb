#pragma once

#include "engine/text/TextStyle.h"
#include "framework/look/Palette.h"

/// The game's kinds of text. Each takes a size, and has a usual one.
namespace zolvane::styles {

/// Light and rimmed, for anything dark or coloured. The rim is a dark shade of what it stands on.
constexpr TextStyle Light(float size = 48, Color outline = palette::kShadow) {
    return {.size = size, .color = palette::kCream, .outline = outline};
}

/// One light line that shrinks to fit: titles, banners, numbers.
constexpr TextStyle Title(float size = 84, Color outline = palette::kShadow) {
    return {.size = size, .color = palette::kCream, .outline = outline, .wrap = false, .minScale = 0.45f};
}

/// Dark, for paper.
constexpr TextStyle Body(float size = 48, Color color = palette::kInk) {
    return {.size = size, .color = color};
}

/// The quieter text under a body text.
constexpr TextStyle Caption(float size = 40) {
    return Body(size, palette::kSoftInk);
}

constexpr TextStyle Quote(float size = 62, Color color = palette::kInk) {
    return {.size = size, .color = color, .typeface = Typeface::Brush};
}

constexpr TextStyle Aligned(TextAlign align, TextStyle style) {
    style.align = align;
    return style;
}

constexpr TextStyle OneLine(TextStyle style) {
    style.wrap = false;
    return style;
}

} // namespace zolvane::styles
