#pragma once

#include "engine/scene/Node.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// Turns its node while its screen is open.
class UI_Rotate final : public UIBehaviour_Component {
public:
    UI_Rotate(Node& node, float speed) : UIBehaviour_Component(node), speed(speed) {}

    /// Degrees a second, anticlockwise.
    float speed;

private:
    void Update(Seconds deltaTime) override {
        if (IsActive())
            GetNode().SetLocalEuler(GetNode().LocalEuler() + Vec3(0, 0, speed * deltaTime.count()));
    }
};

} // namespace zolvane
