/*
 * Treats the node's rectangle, grown by `reach`, as a box without depth, and leaves both the hit
 * test and the world bounds to that box.
 */
#include "engine/ui/HitArea.h"

#include "engine/scene/Node.h"
#include "engine/ui/Box.h"

namespace zolvane {
namespace {

Box FlatBox(const Node& node, float reach) {
    const Rect rect = node.LocalRect();
    // Doubled because the size grows at both ends: a width of 100 with a reach of 10 becomes 120.
    return {Vec3(rect.Centre(), 0), Vec3(rect.Size() + 2 * reach, 0)};
}

} // namespace

std::optional<float> HitArea::Intersect(Vec2 world) const {
    return FlatBox(GetNode(), reach).Intersect(GetNode().WorldMatrix(), world);
}

Rect HitArea::WorldBounds() const {
    return FlatBox(GetNode(), reach).Bounds(GetNode().WorldMatrix());
}

} // namespace zolvane
