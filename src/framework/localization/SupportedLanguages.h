#pragma once

#include "framework/variables/LanguageVariable.h"

#include <array>
#include <string_view>

namespace zolvane {

struct SupportedLanguage {
    SystemLanguage language;
    /// Of its table in assets/text, and the key of the text that names it.
    std::string_view name;
    std::string_view culture;
    /// A second code under which devices report it.
    std::string_view otherCulture = {};
};

/// In the order they are offered.
inline constexpr std::array kSupportedLanguages{
    SupportedLanguage{SystemLanguage::English, "english", "en"},
    SupportedLanguage{SystemLanguage::French, "french", "fr"},
    SupportedLanguage{SystemLanguage::German, "german", "de"},
    SupportedLanguage{SystemLanguage::Spanish, "spanish", "es"},
    SupportedLanguage{SystemLanguage::Arabic, "arabic", "ar"},
    SupportedLanguage{SystemLanguage::Icelandic, "tagalog", "tl", "fil"},
};

} // namespace zolvane
