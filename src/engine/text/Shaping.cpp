/*
 * Turns characters into positioned glyphs, one paragraph at a time. Each character first gets a
 * font, then Raqm orders and shapes the whole paragraph, and last the placeholders of sprites are
 * swapped for the sprites' own widths. The character index that each glyph carries ties these
 * steps together.
 */
#include "engine/text/Shaping.h"

#include "engine/text/FontLibrary.h"

#include <raqm.h>
#include <unicode/uchar.h>

#include <span>

namespace zolvane {
namespace {

/// The shaper measures in 64ths of a pixel.
constexpr float kEmsPerUnit = 1.0f / (Font::kPixelsPerEm * 64);

// Such as joiners and direction marks, which show nothing and so should not cause a change of
// font.
bool IsInvisible(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// Accents and spaces stay in the font of the letter before them, which keeps its run in one piece.
bool FollowsPreviousFont(char32_t code) {
    return (U_GET_GC_MASK(static_cast<UChar32>(code)) & (U_GC_M_MASK | U_GC_ZS_MASK)) != 0;
}

// The first character with a strong direction decides; digits and punctuation are passed over.
// Without any, the paragraph runs left to right.
bool StartsRightToLeft(const RichText& characters) {
    for (const RichCharacter& character : characters) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character.code));
        if (direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
            return direction != U_LEFT_TO_RIGHT;
    }
    return false;
}

/// A character that no font has stays in the font before it, which draws its box for a missing glyph.
std::vector<Font*> ChooseFonts(const RichText& characters, Typeface typeface, FontLibrary& library) {
    // The font of the space is the starting point, so `font` is never null in the loop. If no font
    // has even a space, the empty result makes `ShapeGlyphs` give up.
    Font* font = library.FontFor(U' ', typeface);
    if (!font)
        return {};
    std::vector<Font*> fonts;
    for (const auto& [code, color, sprite] : characters) {
        // An accent that the current font lacks does not stay, but looks for a font of its own.
        const bool stays = !sprite.empty() || IsInvisible(code) || (FollowsPreviousFont(code) && font->Has(code));
        if (Font* found = stays ? nullptr : library.FontFor(code, typeface))
            font = found;
        fonts.push_back(font);
    }
    return fonts;
}

std::vector<ShapedGlyph> ShapeGlyphs(const ShapedParagraph& paragraph, const std::vector<Font*>& fonts) {
    if (fonts.empty())
        return {};
    std::vector<std::uint32_t> codes;
    for (const RichCharacter& character : paragraph.characters)
        codes.push_back(character.code);

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_par_direction(shaper.get(), paragraph.isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // One entry per character, so `fonts` must be as long as `codes`.
    for (std::size_t i = 0; i < fonts.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), fonts[i]->Face(), i, 1);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get()))
        return {};

    std::size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    // A cluster is an index into `codes`, and so into `fonts` and the paragraph's characters. At
    // 96 pixels to the em, an advance of 3072 units is 3072 / 6144, or half an em.
    for (const raqm_glyph_t& glyph : std::span(first, count))
        glyphs.push_back({fonts[glyph.cluster], glyph.index, glyph.cluster,
                          Vec2(glyph.x_offset, glyph.y_offset) * kEmsPerUnit,
                          static_cast<float>(glyph.x_advance) * kEmsPerUnit});
    return glyphs;
}

void ShapeParagraph(ShapedParagraph& paragraph, Typeface typeface, FontLibrary& fonts,
                    const SpriteWidths& spriteWidths) {
    // Has to be known before `ShapeGlyphs`, which passes it to Raqm.
    paragraph.isRightToLeft = StartsRightToLeft(paragraph.characters);
    paragraph.glyphs = ShapeGlyphs(paragraph, ChooseFonts(paragraph.characters, typeface, fonts));
    paragraph.lacksGlyph = paragraph.glyphs.empty() && !paragraph.characters.empty();
    // Sized even when shaping failed, since the layout walks the advances by character.
    paragraph.advances.resize(paragraph.characters.size());
    for (ShapedGlyph& glyph : paragraph.glyphs) {
        const std::string& sprite = paragraph.characters[glyph.character].sprite;
        // Replaces the placeholder's glyph whole, which leaves the font null; the next check
        // relies on that.
        if (!sprite.empty())
            glyph = {.character = glyph.character, .advance = spriteWidths(sprite)};
        paragraph.lacksGlyph |= glyph.font ? glyph.id == 0 : glyph.advance == 0;
        // Glyphs of one character add up. In a ligature the first character gets the whole advance
        // and the others keep 0.
        paragraph.advances[glyph.character] += glyph.advance;
    }
}

} // namespace

ShapedText Shape(const RichText& text, Typeface typeface, FontLibrary& fonts, const SpriteWidths& spriteWidths) {
    if (text.empty())
        return {};
    // A line feed opens a new paragraph even if nothing follows: "a\n" gives two, the second
    // empty.
    ShapedText paragraphs(1);
    for (const RichCharacter& character : text) {
        if (character.code == U'\n')
            paragraphs.emplace_back();
        else
            paragraphs.back().characters.push_back(character);
    }
    for (ShapedParagraph& paragraph : paragraphs)
        ShapeParagraph(paragraph, typeface, fonts, spriteWidths);
    return paragraphs;
}

} // namespace zolvane
