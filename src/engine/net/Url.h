#pragma once

#include <string>
#include <string_view>

namespace zolvane {

/// Makes any text safe as one path segment, query name or query value.
std::string PercentEncode(std::string_view text);

} // namespace zolvane
