/*
 * Changes case, compares, trims and splits text byte by byte, whatever the locale. `Trim` returns
 * a view into the caller's text, which must outlive it; the case changes and the split return
 * copies.
 */
#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace zolvane {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& character : shifted)
        if (character >= fromA && character <= fromA + ('z' - 'a'))
            character = static_cast<char>(character - fromA + toA);
    return shifted;
}

} // namespace

std::string StringExtensions::ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string StringExtensions::ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool StringExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string_view StringExtensions::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // Text of blanks alone is removed whole here. The search below then finds nothing, and its
    // `npos` plus 1 wraps to 0, giving an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> StringExtensions::SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text. For "a,,b" the ends
        // are 1, 2 and 4; the second piece is empty and skipped, leaving "a" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace zolvane
