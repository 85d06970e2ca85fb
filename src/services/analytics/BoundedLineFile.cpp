#include "services/analytics/BoundedLineFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace zolvane {

namespace {

constexpr Logger kLog{"Analytics"};
/// Read and write for all, less the user's mask, as any new file.
constexpr mode_t kNewFileMode = 0666;

} // namespace

BoundedLineFile::BoundedLineFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {
    Open();
}

BoundedLineFile::~BoundedLineFile() {
    Close();
}

void BoundedLineFile::Append(std::string_view line) {
    if (_isForeign)
        return;
    if (_size + line.size() >= _maxBytes)
        Rotate();
    std::string text(line);
    text += '\n';
    _size += text.size();
    if (!Write(text) && !std::exchange(_failureLogged, true))
        kLog.Warning("Cannot write to {}", _path.string());
}

void BoundedLineFile::Open() {
    // Without waiting: a pipe in the file's place would otherwise hold the game up until something read from it.
    _descriptor = open(_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    if (_descriptor < 0) {
        // A folder cannot even be opened for writing, and is no more ours than a pipe.
        if (errno == EISDIR)
            LeaveAlone();
        return;
    }
    struct stat status {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        LeaveAlone();
        return;
    }
    _size = static_cast<std::uintmax_t>(status.st_size);
    // A run that was killed may have left half a line, which must not spoil the next one.
    if (EndsMidLine() && Write("\n"))
        ++_size;
}

void BoundedLineFile::Close() {
    if (_descriptor >= 0)
        close(std::exchange(_descriptor, -1));
}

void BoundedLineFile::LeaveAlone() {
    Close();
    _isForeign = true;
    kLog.Error("{} is not a regular file: it is left alone, and no lines are kept", _path.string());
}

void BoundedLineFile::Rotate() {
    Close();
    std::error_code error;
    std::filesystem::rename(_path, _path.string() + ".1", error);
    if (error)
        std::filesystem::remove(_path, error);
    Open();
}

bool BoundedLineFile::EndsMidLine() const {
    char last = '\n';
    return _size > 0 && pread(_descriptor, &last, 1, static_cast<off_t>(_size - 1)) == 1 && last != '\n';
}

bool BoundedLineFile::Write(std::string_view text) const {
    if (_descriptor < 0)
        return false;
    while (!text.empty()) {
        const ssize_t count = write(_descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace zolvane
