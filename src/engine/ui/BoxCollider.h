#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Box.h"
#include "engine/ui/PointerTarget.h"

namespace zolvane {

/// Makes a solid thing in the world catch pointers. Of several that are sorted alike, the nearest takes the press.
class BoxCollider : public PointerTarget {
public:
    BoxCollider(Node& node, Vec3 size, Vec3 centre = {}) : PointerTarget(node), box{centre, size} {}

    bool IsInterface() const override { return false; }
    std::optional<float> Intersect(Vec2 world) const override { return box.Intersect(GetNode().WorldMatrix(), world); }
    Rect WorldBounds() const override { return box.Bounds(GetNode().WorldMatrix()); }

    Box box;
};

} // namespace zolvane
