#pragma once

#include <filesystem>

namespace zolvane {

/// Keeps other instances out of a directory. It needs no file, so it works on a read-only disk, and it cannot go
/// stale: the system releases it however the process ends.
class DirectoryLock {
public:
    /// Creates the directory if need be. Throws `StartupError` if another instance holds it, and
    /// `std::system_error` if it cannot be opened.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace zolvane
