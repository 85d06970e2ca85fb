#pragma once

#include "engine/render/Texture.h"

namespace zolvane {

/// A texture in the current GL context. Every operation leaves it bound to the active unit.
class GlTexture final : public TextureStorage {
public:
    GlTexture();
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned Name() const { return _name; }
    void Bind() const;

    Vec2Int Size() const override { return _size; }
    void Allocate(Vec2Int size, PixelFormat format, const std::uint8_t* pixels) override;
    void WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) override;

private:
    unsigned _name = 0;
    Vec2Int _size;
    unsigned _channels = 0;
};

} // namespace zolvane
