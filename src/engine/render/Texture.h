#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace zolvane {

/// `Rgba` is premultiplied. `Red` is one byte a texel.
enum class PixelFormat { Rgba, Red };

/// The back end's copy of a texture. Rows run from the top, with no padding.
class TextureStorage {
public:
    virtual ~TextureStorage() = default;

    /// Zero until it is allocated.
    virtual Vec2Int Size() const = 0;
    /// `pixels` may be null.
    virtual void Allocate(Vec2Int size, PixelFormat format, const std::uint8_t* pixels) = 0;
    virtual void WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) = 0;
};

/// A picture to draw from, filtered bilinearly; (0, 0) is its top left corner and (1, 1) its bottom right.
///
/// It needs no window. The back end asks for the pixels when it first draws from it, and frees its copy in the frame
/// after the texture is gone.
class Texture {
public:
    Texture() = default;
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In texels, at full resolution.
    virtual Vec2Int Size() const = 0;
    /// Brings the back end's copy up to date. Called before each draw from it.
    virtual void Upload(TextureStorage& storage, float pixelsPerCanvasUnit) = 0;
    /// Whether the texel at (0, 0) is plain white, which lets untextured shapes share its draw calls.
    virtual bool HasWhiteCorner() const { return false; }

    /// Expires when the texture is destroyed.
    std::weak_ptr<void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<void> _lifetime = std::make_shared<char>();
};

} // namespace zolvane
