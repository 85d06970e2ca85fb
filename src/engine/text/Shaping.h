#pragma once

#include "engine/core/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <functional>

namespace zolvane {

class Font;
class FontLibrary;

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    /// Null for an inline sprite.
    Font* font = nullptr;
    std::uint32_t id = 0;
    /// The first of its paragraph's characters that it stands for.
    std::size_t character = 0;
    Vec2 offset;
    float advance = 0;
};

/// The text between two line feeds, as one long line.
struct ShapedParagraph {
    RichText characters;
    /// From left to right, whichever way they are read.
    std::vector<ShapedGlyph> glyphs;
    /// For each character, the advance of the glyphs that stand for it.
    std::vector<float> advances;
    /// For each character, whether a line may begin with it. Found when the paragraph first has to be broken.
    mutable std::vector<bool> breaks;
    bool isRightToLeft = false;
    bool lacksGlyph = false;
};

using ShapedText = std::vector<ShapedParagraph>;

/// The width in ems of the inline sprite with that name, or 0 if there is none.
using SpriteWidths = std::function<float(const std::string&)>;

/// Picks a font for each character, then kerns, joins and orders the glyphs.
ShapedText Shape(const RichText& text, Typeface typeface, FontLibrary& fonts, const SpriteWidths& spriteWidths);

} // namespace zolvane
