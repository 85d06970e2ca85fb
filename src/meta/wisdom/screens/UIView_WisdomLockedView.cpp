/*
 * Answers a tap on the locked entry with a buzz and a half-second sideways shake around the
 * position noted at activation.
 */
#include "meta/wisdom/screens/UIView_WisdomLockedView.h"

#include "engine/scene/Node.h"
#include "framework/device/HapticSystem.h"

namespace zolvane {

void UIView_WisdomLockedView::Activated() {
    UIBehaviour_Component::Activated();
    _restPosition = GetNode().LocalPosition();
}

void UIView_WisdomLockedView::Deactivated() {
    UIBehaviour_Component::Deactivated();
    StopShake();
}

void UIView_WisdomLockedView::OnButtonClicked() {
    _hapticSystem.Play(HapticPreset::MediumImpact);
    // A shake still running is ended first, or the new one would start off centre.
    StopShake();
    _shake = Tween::PunchPosition(GetNode(), {20, 0, 0}, 500ms);
}

void UIView_WisdomLockedView::StopShake() {
    _shake.Kill();
    GetNode().SetLocalPosition(_restPosition);
}

} // namespace zolvane
