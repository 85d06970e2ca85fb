#pragma once

#include "engine/text/GlyphImage.h"

#include <filesystem>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zolvane {

/// One font file. It is opened on first use, and mapped rather than read, so a large font costs only the pages that
/// are touched. A file that cannot be opened is logged once and then has no characters.
class Font {
public:
    /// The one size at which every font is shaped and rasterised; all other sizes are scaled from it.
    static constexpr int kPixelsPerEm = 96;

    Font(FT_LibraryRec_* library, std::filesystem::path file) : _library(library), _file(std::move(file)) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t character);
    /// How much of each pixel the glyph covers. Empty for a space.
    GlyphImage Rasterise(std::uint32_t glyph);

    /// Null if the file cannot be opened.
    FT_FaceRec_* Face();

private:
    FT_LibraryRec_* _library;
    std::filesystem::path _file;
    FT_FaceRec_* _face = nullptr;
    bool _wasOpened = false;
};

} // namespace zolvane
