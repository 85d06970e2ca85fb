/*
 * Converts between PNG data and RGBA pixels with libpng's simplified interface. Both directions go
 * through PngImage, which turns failures into exceptions and frees libpng's state even then.
 */
#include "engine/platform/Bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <fstream>
#include <stdexcept>

namespace zolvane {

namespace {
/// Beyond any texture size; it keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded)
            throw std::runtime_error(fmt::format("Bad PNG image: {}", message));
    }
};
} // namespace

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    PngImage image;
    image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Only the header has been read so far, so the limit applies before memory is allocated for
    // the pixels.
    if (image.width > kMaxSide || image.height > kMaxSide)
        throw std::runtime_error(fmt::format("A PNG image of {}x{} is too large", image.width, image.height));

    // Set before the size is worked out, which depends on it: 3x2 pixels at four bytes each need
    // 24.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{Vec2Int(image.width, image.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    image.Check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& path) const {
    PngImage image;
    // The pixels must fill this size, as libpng gets no length to check them against.
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // Encoded in memory, because libpng deletes a file that it fails to write, whatever that file was.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<char> encoded(length);
    // The length goes in as the buffer's capacity and comes out as the bytes used.
    image.Check(png_image_write_to_memory(&image, encoded.data(), &length, false, pixels.data(), 0, nullptr));

    std::ofstream file(path, std::ios::binary);
    // Flushing here reveals a full disk while it can still be reported.
    if (!file.write(encoded.data(), static_cast<std::streamsize>(length)).flush())
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

} // namespace zolvane
