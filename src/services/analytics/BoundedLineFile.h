#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace zolvane {

/// A file that lines are appended to. Once full it is renamed to "<name>.1", in place of the one before, and a new
/// one begins, so the two never hold more than twice the limit.
class BoundedLineFile {
public:
    BoundedLineFile(std::filesystem::path path, std::uintmax_t maxBytes);

    /// A line that cannot be written is dropped; only the first such failure is logged.
    void Append(std::string_view line);

private:
    void Open();
    void Rotate();

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    std::ofstream _file;
    bool _failureLogged = false;
};

} // namespace zolvane
