#pragma once

#include <string>
#include <string_view>

namespace zolvane {

/// The smart cases leave inline sprite tags as they are.
enum class TextCase {
    AsIs,
    UPPERCASE,
    lowercase,
    Capitalized,
    TitleCase,
    SMART_UPPERCASE,
    smart_lowercase,
    Smart_Capitalized,
    Smart_TitleCase,
};

/// By the rules of a culture, such as "fr".
std::string ApplyCase(std::string_view text, TextCase textCase, const std::string& culture = {});

} // namespace zolvane
