#pragma once

#include <filesystem>

namespace zolvane {

/// A folder of its own under the system's temporary one, removed with all it holds when it goes.
class ScratchFolder {
public:
    /// Throws `std::filesystem::filesystem_error` if it cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace zolvane
