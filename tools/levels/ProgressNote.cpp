/*
 * Keeps rewriting one line of stderr with a count and an estimate of the time left.
 */
#include "ProgressNote.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <iostream>

namespace zolvane {

void ProgressNote::Show(size_t done, size_t total) const {
    if (done == 0)
        return Show(fmt::format("0/{}", total));
    // With 4 of 10 done after 20 s, that is 5 s each for the other 6, so 30 s.
    const auto left = (std::chrono::steady_clock::now() - _start) / done * (total - done);
    Show(fmt::format("{}/{}, {:%T} left", done, total, std::chrono::ceil<std::chrono::seconds>(left)));
}

void ProgressNote::Show(std::string_view note) {
    if (isatty(STDERR_FILENO))
        std::cerr << "\r\x1b[K" << note;
}

} // namespace zolvane
