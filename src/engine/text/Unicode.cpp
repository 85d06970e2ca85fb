/*
 * Converts between UTF-8 and code points and changes case, with ICU's UTF-16 strings as the step
 * in between.
 */
#include "engine/text/Unicode.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace zolvane {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    std::u32string result;
    // Steps by whole code points, so that a surrogate pair yields one character and not two
    // halves.
    for (int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        result += static_cast<char32_t>(units.char32At(i));
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    icu::UnicodeString units;
    for (const char32_t character : text)
        units.append(static_cast<UChar32>(character));
    return ToUtf8(units);
}

std::string ToUpperCase(std::string_view text, const std::string& language) {
    // `c_str()` is never null; a null name would make ICU use the device's own locale.
    return ToUtf8(FromUtf8(text).toUpper(language.c_str()));
}

std::string ToLowerCase(std::string_view text, const std::string& language) {
    return ToUtf8(FromUtf8(text).toLower(language.c_str()));
}

std::string ToTitleCase(std::string_view text, const std::string& language) {
    return ToUtf8(FromUtf8(text).toTitle(nullptr, language.c_str()));
}

std::string CapitalizeFirst(std::string_view text, const std::string& language) {
    // Takes the whole string as one word, leaves the rest as it is, and does not skip ahead to a
    // later letter: "(hello" stays unchanged.
    constexpr uint32_t kFirstOnly =
        U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT;
    return ToUtf8(FromUtf8(text).toTitle(nullptr, language.c_str(), kFirstOnly));
}

} // namespace zolvane
