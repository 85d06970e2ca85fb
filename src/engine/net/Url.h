#pragma once

#include <string>
#include <string_view>

namespace zolvane {

/// Makes any text safe as one path segment, query name or query value.
std::string PercentEncode(std::string_view text);

/// The address with one more query parameter, its name and value encoded.
std::string WithQueryParameter(std::string_view url, std::string_view name, std::string_view value);

} // namespace zolvane
