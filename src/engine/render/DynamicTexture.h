#pragma once

#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace zolvane {

/// A texture that is filled in while the game runs, such as a page of glyphs. It starts out all zero.
class DynamicTexture final : public Texture {
public:
    DynamicTexture(Vec2Int size, PixelFormat format);

    /// Copies in a block of texels, top row first. Throws `std::out_of_range` if it does not fit.
    void Write(Vec2Int topLeft, Vec2Int size, std::span<const std::uint8_t> pixels);

    Vec2Int Size() const override { return _size; }
    void Upload(TextureStorage& storage, float pixelsPerCanvasUnit) override;

private:
    std::size_t Bytes(int texels) const;

    Vec2Int _size;
    PixelFormat _format;
    std::vector<std::uint8_t> _pixels;
    int _firstStaleRow;
    int _endStaleRow = 0;
};

} // namespace zolvane
