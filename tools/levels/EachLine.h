#pragma once

#include <functional>
#include <string>

namespace zolvane {

/// Prints the answer to each level line on stdin, and returns the exit status. A line whose answer throws `LevelError`
/// is reported with its number, and the others go on.
int AnswerEachLine(const std::function<std::string(const std::string&)>& answer);

} // namespace zolvane
