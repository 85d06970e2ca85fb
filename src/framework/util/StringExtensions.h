#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// For keys and identifiers: letter case and blanks are those of ASCII.
namespace StringExtensions {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

} // namespace StringExtensions

} // namespace zolvane
