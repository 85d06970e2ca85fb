#include "engine/assets/RegularFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace zolvane {

namespace {

constexpr std::size_t kChunkBytes = 64 << 10;

FileError SystemError(int error) {
    return FileError(std::generic_category().message(error));
}

FileError TooLarge(std::size_t maxBytes) {
    return FileError(fmt::format("it is larger than {} bytes", maxBytes));
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() { close(_descriptor); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

std::string ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Opening a pipe for reading would wait until something opened it for writing.
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0)
        throw SystemError(errno);
    const Descriptor file(opened);

    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        throw SystemError(errno);
    // A device such as /dev/zero would never end, and a pipe might never answer.
    if (!S_ISREG(status.st_mode))
        throw FileError("it is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw TooLarge(maxBytes);

    std::string bytes;
    std::array<char, kChunkBytes> chunk;
    for (;;) {
        const ssize_t count = read(file.Get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw SystemError(errno);
        if (count == 0)
            return bytes;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes)
            throw TooLarge(maxBytes);
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

} // namespace zolvane
