#pragma once

#include "engine/text/Shaping.h"

namespace zolvane {

/// The height of a capital in ems. Lines and inline sprites are centred on the capitals.
inline constexpr float kCapitalHeight = 0.7f;

/// Points into the shaped text that it was laid out from.
struct PlacedGlyph {
    const ShapedGlyph* glyph = nullptr;
    const RichCharacter* character = nullptr;
    /// Its pen position on the baseline.
    Vec2 origin;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The style's size, or less if the text had to shrink.
    float fontSize = 0;
    /// The room that the lines take.
    Rect bounds;
    /// Where its last line ends, at half that line's height.
    Vec2 end{0, 0};
    /// It does not fit even at its smallest size.
    bool overflows = false;
};

/// Breaks the text into lines, shrinks it until it fits the box, and aligns it. A box without width or without height
/// sets no limit that way.
TextLayout LayOut(const ShapedText& text, const TextStyle& style, const Rect& box);

} // namespace zolvane
