#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace zolvane {

/// A box in a node's own space. It may be flat.
struct Box {
    Vec3 centre;
    Vec3 size;

    /// The z at which the line of sight through that point of the world enters it, if it does.
    std::optional<float> Intersect(const Mat4& toWorld, Vec2 world) const;
    /// The smallest upright rectangle of the world that holds it.
    Rect Bounds(const Mat4& toWorld) const;
};

} // namespace zolvane
