#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class HapticSystem;

/// Shakes its node at a tap, to say that the challenge is not open yet.
class UIView_WisdomLockedView final : public UIBehaviour_Component {
public:
    UIView_WisdomLockedView(Node& node, const HapticSystem& hapticSystem)
        : UIBehaviour_Component(node), _hapticSystem(hapticSystem) {}

    void Activated() override;
    void Deactivated() override;
    void OnButtonClicked();

private:
    void StopShake();

    const HapticSystem& _hapticSystem;
    Vec3 _restPosition{};
    Tween _shake;
};

} // namespace zolvane
