#pragma once

#include "engine/ui/PointerTarget.h"

namespace zolvane {

/// Makes its node's rectangle catch pointers. Pictures and texts catch none by themselves, so a popup's dimmer or
/// panel needs one of these to shield what lies behind it.
class HitArea : public PointerTarget {
public:
    using PointerTarget::PointerTarget;

    bool IsInterface() const override { return true; }
    std::optional<float> Intersect(Vec2 world) const override;
    Rect WorldBounds() const override;

    /// How far it reaches beyond the rectangle on every side, to make a small control easier to hit.
    float reach = 0;
};

} // namespace zolvane
