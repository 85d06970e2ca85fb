#pragma once

#include "engine/scene/Inherited.h"
#include "engine/scene/Node.h"

namespace zolvane {

/// Fades its node out as it leaves the middle sideways. What flies across a phone's screen would otherwise appear and
/// vanish in mid-air in a wide window.
class DistanceHaze final : public Component {
public:
    /// Distances from its parent's middle.
    DistanceHaze(Node& node, float clearUntil, float goneAt)
        : Component(node), _clearUntil(clearUntil), _goneAt(goneAt) {}

    void Affect(Inherited& inherited) const override {
        inherited.alpha *= InverseLerp(_goneAt, _clearUntil, std::abs(GetNode().LocalPosition().x));
    }

private:
    float _clearUntil;
    float _goneAt;
};

} // namespace zolvane
