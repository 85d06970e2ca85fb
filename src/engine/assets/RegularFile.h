#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

namespace zolvane {

/// Why a file was not read. It never names the path, which the caller may keep to itself.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of the regular file at a path given from anywhere. A pipe, device or folder in its place is refused
/// without waiting on it, and so is a file of more than `maxBytes`. Throws `FileError`.
std::string ReadRegularFile(const std::filesystem::path& path,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

} // namespace zolvane
