#pragma once

#include "engine/scene/Inherited.h"
#include "engine/scene/Node.h"

namespace zolvane {

/// Nothing on or below its node is drawn or hit outside the node's rectangle, which is taken to be upright.
class RectMask final : public Component {
public:
    using Component::Component;

    void Affect(Inherited& inherited) const override {
        const Rect bounds = GetNode().WorldBounds();
        inherited.clip = inherited.clip ? inherited.clip->Intersection(bounds) : bounds;
    }
};

} // namespace zolvane
