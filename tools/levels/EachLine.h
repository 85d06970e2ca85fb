#pragma once

#include <functional>
#include <string>

namespace zolvane {

using LineAnswer = std::function<std::string(const std::string&)>;

/// Prints the answer to each level line on stdin as it comes, and returns the exit status. A line whose answer throws
/// `LevelError` is reported with its number, and the others go on.
int AnswerEachLine(const LineAnswer& answer);
/// The same for slow answers: it reads all the lines, and shares them out among so many processes.
int AnswerEachLineInParallel(const LineAnswer& answer, size_t jobs);

} // namespace zolvane
