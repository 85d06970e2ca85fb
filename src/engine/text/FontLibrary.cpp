#include "engine/text/FontLibrary.h"

#include <freetype/freetype.h>

namespace zolvane {
namespace {

/// In order of preference. The brush font comes last because it is by far the largest.
constexpr const char* kFiles[] = {"quicksand/Quicksand-Bold.ttf", "noto/NotoSans-Bold.ttf",
                                  "noto/NotoSansArabic-Bold.ttf", "lxgw-wenkai/LXGWWenKai-Bold.ttf"};

} // namespace

FontLibrary::FontLibrary(const std::filesystem::path& folder) {
    FT_Library freeType = nullptr;
    // Should this fail, so does opening each font, which is logged.
    FT_Init_FreeType(&freeType);
    _freeType.reset(freeType, FT_Done_FreeType);
    for (const char* file : kFiles)
        _fonts.push_back(std::make_unique<Font>(freeType, folder / file));
}

Font* FontLibrary::FontFor(char32_t character, Typeface typeface) {
    if (typeface == Typeface::Brush && _fonts.back()->Has(character))
        return _fonts.back().get();
    for (const auto& font : _fonts)
        if (font->Has(character))
            return font.get();
    return nullptr;
}

} // namespace zolvane
