#include "services/analytics/BoundedLineFile.h"

#include "engine/core/Log.h"

namespace zolvane {

namespace {

constexpr Logger kLog{"Analytics"};

bool EndsMidLine(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char last = '\n';
    file.seekg(-1, std::ios::end).get(last);
    return last != '\n';
}

} // namespace

BoundedLineFile::BoundedLineFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {
    Open();
}

void BoundedLineFile::Append(std::string_view line) {
    if (_size + line.size() >= _maxBytes)
        Rotate();
    _file.clear();
    _file << line << '\n' << std::flush;
    _size += line.size() + 1;
    if (!_file && !std::exchange(_failureLogged, true))
        kLog.Warning("Cannot write to {}", _path.string());
}

void BoundedLineFile::Open() {
    _file = std::ofstream(_path, std::ios::binary | std::ios::app);
    // A run that was killed may have left half a line, which must not spoil the next one.
    if (EndsMidLine(_path))
        _file << '\n' << std::flush;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    _size = error ? 0 : size;
}

void BoundedLineFile::Rotate() {
    _file.close();
    std::error_code error;
    std::filesystem::rename(_path, _path.string() + ".1", error);
    if (error)
        std::filesystem::remove(_path, error);
    Open();
}

} // namespace zolvane
