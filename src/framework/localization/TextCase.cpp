#include "framework/localization/TextCase.h"

#include "engine/text/Unicode.h"

#include <vector>

namespace zolvane {

namespace {

constexpr std::string_view kSpriteTag = "<sprite";
/// U+FFFC, which has no case and belongs to no word.
constexpr std::string_view kStandIn = "\xEF\xBF\xBC";

// The case passed in must be a plain one, as a smart one would lead back here without end.
std::string ApplyAroundSprites(std::string_view text, TextCase plainCase, const std::string& culture) {
    std::string masked(text);
    std::vector<std::string> tags;
    for (std::size_t at = masked.find(kSpriteTag); at != std::string::npos; at = masked.find(kSpriteTag, at)) {
        const std::size_t end = masked.find('>', at);
        // A tag that is never closed stays in the text and changes case with it.
        if (end == std::string::npos)
            break;
        tags.push_back(masked.substr(at, end + 1 - at));
        masked.replace(at, tags.back().size(), kStandIn);
    }

    std::string result = ApplyCase(masked, plainCase, culture);
    for (const std::string& tag : tags)
        if (const std::size_t at = result.find(kStandIn); at != std::string::npos)
            result.replace(at, kStandIn.size(), tag);
    return result;
}

} // namespace

std::string ApplyCase(std::string_view text, TextCase textCase, const std::string& culture) {
    switch (textCase) {
    case TextCase::AsIs:
        break;
    case TextCase::UPPERCASE:
        return ToUpperCase(text, culture);
    case TextCase::lowercase:
        return ToLowerCase(text, culture);
    case TextCase::Capitalized:
        return CapitalizeFirst(text, culture);
    case TextCase::TitleCase:
        return ToTitleCase(text, culture);
    case TextCase::SMART_UPPERCASE:
        return ApplyAroundSprites(text, TextCase::UPPERCASE, culture);
    case TextCase::smart_lowercase:
        return ApplyAroundSprites(text, TextCase::lowercase, culture);
    case TextCase::Smart_Capitalized:
        return ApplyAroundSprites(text, TextCase::Capitalized, culture);
    case TextCase::Smart_TitleCase:
        return ApplyAroundSprites(text, TextCase::TitleCase, culture);
    }
    return std::string(text);
}

} // namespace zolvane
