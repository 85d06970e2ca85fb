#pragma once

#include "engine/core/Math.h"

namespace zolvane {

enum class Axis { Horizontal, Vertical };

/// Its place in a vector: `size[IndexOf(axis)]`.
constexpr int IndexOf(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

/// The way in which content follows on along it: rightwards, or downwards.
inline Vec2 Onwards(Axis axis) {
    return axis == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
}

} // namespace zolvane
