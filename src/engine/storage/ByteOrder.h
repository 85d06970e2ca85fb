#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zolvane {

/// Text read from a file, seen as the bytes it is.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// An unsigned number of `size` bytes (at most 4) at `offset`, most significant byte first, as database files store
/// them. The caller has checked that the bytes are there.
inline std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | bytes[offset + i];
    return value;
}

inline std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    return BigEndian(AsBytes(bytes), offset, size);
}

} // namespace zolvane
