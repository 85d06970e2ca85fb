/*
 * Runs a job in a forked child and brings its lines back through a pipe. The child writes and
 * exits inside the constructor, while the parent returns from it and reads with Receive.
 */
#include "Worker.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>

namespace zolvane {

namespace {

/// Never returns or unwinds: everything further up the stack belongs to the parent.
[[noreturn]] void RunJob(const std::function<void(const Worker::Send&)>& job, int pipe) noexcept {
    job([pipe](const std::string& line) {
        if (dprintf(pipe, "%s\n", line.c_str()) < 0)
            std::_Exit(EXIT_FAILURE);
    });
    // Skips exit handlers and the flushing of stdio buffers, which the child only has as copies of
    // the parent's.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

Worker::Worker(const std::function<void(const Send&)>& job) {
    int ends[2];
    if (pipe(ends) != 0 || (_process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    const auto [readEnd, writeEnd] = ends;
    if (_process == 0) {
        close(readEnd);
        RunJob(job, writeEnd);
    }
    // While the parent held this end open, Receive would never see the end of the pipe.
    close(writeEnd);
    _pipe = fdopen(readEnd, "r");
}

Worker::~Worker() {
    if (_pipe)
        std::fclose(_pipe);
    // Comes before the wait, which could otherwise last as long as the job.
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

std::optional<std::string> Worker::Receive() {
    std::string line;
    for (int next = 0; _pipe && (next = std::fgetc(_pipe)) != EOF; line += static_cast<char>(next))
        if (next == '\n')
            return line;
    return std::nullopt;
}

} // namespace zolvane
