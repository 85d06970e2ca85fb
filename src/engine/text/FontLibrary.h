#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <vector>

namespace zolvane {

/// The game's fonts, and the order in which they stand in for each other.
class FontLibrary {
public:
    static constexpr const char* kSystemFolder = "/usr/share/fonts/truetype";

    explicit FontLibrary(const std::filesystem::path& folder = kSystemFolder);

    /// The typeface's own font if it has the character, else the first other one that does. Null if none does.
    Font* FontFor(char32_t character, Typeface typeface);

private:
    /// Declared first, so that it outlives the fonts.
    std::shared_ptr<FT_LibraryRec_> _freeType;
    std::vector<std::unique_ptr<Font>> _fonts;
};

} // namespace zolvane
