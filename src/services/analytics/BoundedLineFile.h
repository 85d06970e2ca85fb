#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zolvane {

/// A file that lines are appended to. Once full it is renamed to "<name>.1", in place of the one before, and a new
/// one begins, so the two never hold more than twice the limit.
///
/// Only a regular file is written: anything else found under its name (a pipe, a device, a folder) is left alone, with
/// one logged error, and the lines are dropped.
class BoundedLineFile {
public:
    BoundedLineFile(std::filesystem::path path, std::uintmax_t maxBytes);
    ~BoundedLineFile();
    BoundedLineFile(const BoundedLineFile&) = delete;
    BoundedLineFile& operator=(const BoundedLineFile&) = delete;

    /// A line that cannot be written is dropped; only the first such failure is logged.
    void Append(std::string_view line);

private:
    void Open();
    void Close();
    void LeaveAlone();
    void Rotate();
    bool EndsMidLine() const;
    bool Write(std::string_view text) const;

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    int _descriptor = -1;
    bool _failureLogged = false;
    /// What is there under the name is no file of ours, and is never renamed or written to.
    bool _isForeign = false;
};

} // namespace zolvane
