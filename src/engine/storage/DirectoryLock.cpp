/*
 * Creates the directory if it is missing, opens it, and holds an exclusive `flock` on the
 * descriptor until the object is destroyed.
 */
#include "engine/storage/DirectoryLock.h"

#include "engine/core/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zolvane {

DirectoryLock::DirectoryLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw std::system_error(error);

    // `O_CLOEXEC` keeps a program started from this process from inheriting the descriptor, and
    // with it the lock.
    _descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category());

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs after a constructor throws, so the descriptor is closed here.
        close(_descriptor);
        throw StartupError(
            fmt::format("Another instance is already running on the data directory {}", directory.string()));
    }
}

DirectoryLock::~DirectoryLock() {
    close(_descriptor);
}

} // namespace zolvane
