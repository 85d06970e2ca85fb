#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zolvane {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of a key, a tab and a text; blank lines and those that begin with # are skipped. A line without a tab,
/// or one that gives a key a second, different text, is logged under the table's name and left out.
TextTable ParseTextTable(std::string_view content, std::string_view name);

} // namespace zolvane
