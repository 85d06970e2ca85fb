#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace zolvane {

/// A copy of this process that does a job and sends lines of text back. It ends with this object.
class Worker {
public:
    using Send = std::function<void(const std::string&)>;

    /// Throws `std::system_error` if no process can be started.
    explicit Worker(const std::function<void(const Send&)>& job);
    Worker(const Worker&) = delete;
    ~Worker();

    /// Waits for its next line. None once the process has ended.
    std::optional<std::string> Receive();

private:
    pid_t _process = 0;
    std::FILE* _pipe = nullptr;
};

} // namespace zolvane
