#pragma once

#include "engine/render/Texture.h"

namespace zolvane {

/// A part of a texture, passed by value. It keeps its texture alive, so it stays good after its atlas is released.
/// A default one is "no sprite".
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The texture coordinates of its bottom left and top right corners.
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
    /// In canvas units.
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    /// The parts that keep their size when it is nine-sliced.
    Insets border;
    /// It has no transparency, so it can be drawn without blending.
    bool opaque = false;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const {
        return texture == other.texture && uvBottomLeft == other.uvBottomLeft && uvTopRight == other.uvTopRight;
    }

    /// The texture coordinates at a share of its width and height, y up.
    Vec2 Uv(Vec2 share) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * share; }
    /// At its own size, with the pivot at the origin.
    Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
};

} // namespace zolvane
