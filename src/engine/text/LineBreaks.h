#pragma once

#include <string_view>
#include <vector>

namespace zolvane {

/// For each character of a paragraph, whether Unicode's rules let a new line begin with it.
std::vector<bool> FindLineBreaks(std::u32string_view paragraph);

} // namespace zolvane
