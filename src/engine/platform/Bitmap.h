#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zolvane {

/// A picture in memory. Needs no window, and may be used on any thread.
struct Bitmap {
    static constexpr int kBytesPerPixel = 4;

    /// The pixels stay as stored: nothing is premultiplied or divided. Throws `std::runtime_error` on bad data.
    static Bitmap DecodePng(std::string_view bytes);

    /// Throws `std::runtime_error` if the file cannot be written.
    void WritePng(const std::filesystem::path& path) const;

    Vec2Int size;
    /// Red, green, blue and alpha bytes, the top row first, with no padding.
    std::vector<std::uint8_t> pixels;
};

} // namespace zolvane
