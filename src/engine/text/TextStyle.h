#pragma once

#include "engine/core/Color.h"

#include <optional>

namespace zolvane {

enum class Typeface {
    /// Rounded and bold: the whole interface.
    Interface,
    /// Brush lettering, for quotes.
    Brush,
};

enum class TextAlign {
    Left,
    Centre,
    Right,
    /// The side a paragraph is read from: left, or right for a right-to-left one.
    Reading,
};

enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set: `{.size = 66, .outline = Color::Hex(0x0c624e)}`.
struct TextStyle {
    /// The height of an em, in canvas units.
    float size = 48;
    Color color;
    /// Rims the letters in this colour, and repeats the rim a little lower as a drop.
    std::optional<Color> outline;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Without it only a line feed starts a new line.
    bool wrap = true;
    /// The share of `size` that the text may shrink to in order to fit its box. 1 never shrinks.
    float minScale = 0.6f;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.25f;
    Typeface typeface = Typeface::Interface;
    /// Whether tags are obeyed. Off for what a player typed.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace zolvane
