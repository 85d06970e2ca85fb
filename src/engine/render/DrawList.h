#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zolvane {

/// Premultiplied.
struct PackedColor {
    std::uint8_t r, g, b, a;
};

inline PackedColor Pack(const Color& color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto part = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
    return {part(color.r), part(color.g), part(color.b), part(1)};
}

/// A vertex as the back end takes it.
struct PixelVertex {
    /// In pixels of the target, from its bottom left.
    float x, y;
    /// From 0 to 1; what is painted later has the higher rank.
    float rank;
    float effectValue;
    float u, v;
    PackedColor color;
};

/// A sprite whose alpha multiplies that of everything drawn through it.
struct MaskState {
    Texture* texture = nullptr;
    /// The sprite's bottom left and top right texture coordinates.
    Vec4 uvs;
    /// From a pixel to a share of the sprite's width and height.
    glm::mat3x2 shareFromPixel{0};
    bool inverted = false;
};

/// Everything that cannot change within one draw call.
struct DrawState {
    Texture* texture = nullptr;
    Effect::Kind effect = Effect::Kind::None;
    bool blends = true;
    /// In pixels.
    std::optional<Rect> scissor;
    /// Its place in `DrawList::masks`.
    std::optional<std::size_t> mask;

    bool DiffersOnlyInTexture(const DrawState& other) const {
        return effect == other.effect && blends == other.blends && scissor == other.scissor && mask == other.mask;
    }
    bool operator==(const DrawState& other) const { return texture == other.texture && DiffersOnlyInTexture(other); }
};

struct Batch {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// One frame, sorted and batched: all that a back end needs.
struct DrawList {
    int DrawCalls() const { return static_cast<int>(batches.size()) + (occluderIndexCount > 0 ? 1 : 0); }

    Vec2Int pixels;
    float pixelsPerCanvasUnit = 1;
    std::vector<PixelVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The first indices are triangles that will be painted over opaquely. Nothing of a lower rank shows through them,
    /// so a back end may skip those pixels.
    std::uint32_t occluderIndexCount = 0;
    std::vector<Batch> batches;
    std::vector<MaskState> masks;
};

} // namespace zolvane
