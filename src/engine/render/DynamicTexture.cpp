/*
 * Keeps all texels in memory and remembers which rows have changed since the last upload. `Write`
 * widens that range, and `Upload` sends those rows, or the whole texture when the storage has
 * another size.
 */
#include "engine/render/DynamicTexture.h"

#include <stdexcept>

namespace zolvane {

DynamicTexture::DynamicTexture(Vec2Int size, PixelFormat format)
    : _size(size), _format(format), _pixels(Bytes(size.x * size.y)), _firstStaleRow(size.y) {}

void DynamicTexture::Write(Vec2Int topLeft, Vec2Int size, std::span<const std::uint8_t> pixels) {
    const Vec2Int end = topLeft + size;
    // Checked before anything is copied, so a block that throws leaves the texels and the stale
    // range as they were.
    if (std::min({topLeft.x, topLeft.y, size.x, size.y}) < 0 || end.x > _size.x || end.y > _size.y ||
        pixels.size() < Bytes(size.x * size.y))
        throw std::out_of_range("A block of texels does not fit its texture");

    for (int row = 0; row < size.y; ++row)
        std::copy_n(pixels.data() + Bytes(row * size.x), Bytes(size.x),
                    _pixels.data() + Bytes((topLeft.y + row) * _size.x + topLeft.x));
    // Writes to rows 2 to 4 and 10 to 12 leave one range that also takes in the rows between.
    _firstStaleRow = std::min(_firstStaleRow, topLeft.y);
    _endStaleRow = std::max(_endStaleRow, end.y);
}

void DynamicTexture::Upload(TextureStorage& storage, float) {
    if (storage.Size() != _size)
        storage.Allocate(_size, _format, _pixels.data());
    else if (_firstStaleRow < _endStaleRow)
        storage.WriteRows(_firstStaleRow, _endStaleRow - _firstStaleRow, &_pixels[Bytes(_firstStaleRow * _size.x)]);
    // A first row past the end means that nothing is stale.
    _firstStaleRow = _size.y;
    _endStaleRow = 0;
}

std::size_t DynamicTexture::Bytes(int texels) const {
    return static_cast<std::size_t>(texels) * (_format == PixelFormat::Rgba ? 4 : 1);
}

} // namespace zolvane
