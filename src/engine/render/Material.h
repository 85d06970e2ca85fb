#pragma once

#include "engine/core/Math.h"

namespace zolvane {

class Texture;

enum class Blend {
    Normal,
    /// Adds light. It shares draw calls with `Normal`.
    Additive,
    /// A promise that the texture has no transparency; a tint may still fade it.
    Opaque,
};

/// What the shader does to a texel before it is tinted. Effects of one kind share draw calls, whatever their values.
struct Effect {
    enum class Kind { None, Grayscale, DistanceField, Shine, Erosion };

    /// How many texels a distance field reaches to either side of its middle value.
    static constexpr int kFieldSpread = 6;

    static Effect Grayscale() { return {Kind::Grayscale}; }
    /// The texture's red is a distance, and the shape is where it exceeds `edge`.
    static Effect DistanceField(float edge) { return {Kind::DistanceField, {0, 0, edge}}; }
    /// A slanted band of light that crosses `bounds` from left to right as `progress` goes from 0 to 1.
    static Effect Shine(const Rect& bounds, float progress);
    /// Shows what lies in `bounds` from the ground up behind a ragged glowing edge: nothing at 0, all of it at 1.
    static Effect Erosion(const Rect& bounds, float revealed);

    /// The one number that the shader gets, at a point in the space of the vertices.
    float ValueAt(Vec2 point) const { return ramp.x * point.x + ramp.y * point.y + ramp.z; }

    Kind kind = Kind::None;
    Vec3 ramp;
};

/// How triangles are filled.
struct Material {
    /// None fills them with their vertex colours. It must last until the frame is drawn.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Effect effect;
};

} // namespace zolvane
