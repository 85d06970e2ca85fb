/*
 * Opens a font file through FreeType on demand and copies its glyphs out as tightly packed
 * coverage. The other methods go through `Face`, which makes the one attempt to open the file.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"

#include <freetype/freetype.h>

#include <utility>

namespace zolvane {
namespace {

constexpr Logger kLog{"Text"};

} // namespace

Font::~Font() {
    if (_face)
        FT_Done_Face(_face);
}

FT_FaceRec_* Font::Face() {
    // The flag, not the pointer, records the attempt, so a file that failed is not tried again.
    if (std::exchange(_wasOpened, true))
        return _face;
    if (const FT_Error error = FT_New_Face(_library, _file.c_str(), 0, &_face))
        kLog.Error("Cannot open the font {} (FreeType error {})", _file.string(), error);
    else
        FT_Set_Pixel_Sizes(_face, 0, kPixelsPerEm);
    return _face;
}

bool Font::Has(char32_t character) {
    return Face() && FT_Get_Char_Index(_face, character) != 0;
}

GlyphImage Font::Rasterise(std::uint32_t glyph) {
    if (!Face() || FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    GlyphImage image{.size = {bitmap.width, bitmap.rows},
                     .corner = {_face->glyph->bitmap_left, _face->glyph->bitmap_top}};
    for (std::ptrdiff_t y = 0; y < image.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which may exceed the width or be negative, hence the
        // signed `y`.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        image.pixels.insert(image.pixels.end(), row, row + bitmap.width);
    }
    return image;
}

} // namespace zolvane
