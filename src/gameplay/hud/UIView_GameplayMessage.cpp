#include "gameplay/hud/UIView_GameplayMessage.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/look/Label.h"

namespace zolvane {

namespace {

constexpr Seconds kAnnouncementPop = 300ms;
constexpr Vec3 kFlowerPunch{0, 0, 10};
constexpr Seconds kFlowerPunchDuration = 500ms;
constexpr Vec3 kDecorationTurn{0, 0, -360};
constexpr Seconds kDecorationTurnDuration = 12s;

} // namespace

UIView_GameplayMessage::UIView_GameplayMessage(Node& node, Parts parts)
    : UIBehaviour_Component(node), _parts(std::move(parts)) {}

void UIView_GameplayMessage::Activated() {
    UIBehaviour_Component::Activated();
    HideMessage(true);
}

void UIView_GameplayMessage::ShowMessage(const std::string& key) {
    HideMessage(true);
    _parts.textView.Say(key);
    SetShown(true);
    Tween::Scale(_parts.view, 1, kAnnouncementPop).SetEase(Ease::OutBack);
    for (Node* flower : _parts.flowersViews) {
        Tween::CompleteAll(*flower);
        Tween::PunchRotation(*flower, kFlowerPunch, kFlowerPunchDuration);
    }
    _parts.particleSystem.Play();
    _pendingHide = CallDelayed(*this, AnimationDuration, [this] { HideMessage(false); });
}

void UIView_GameplayMessage::HideMessage(bool immediately) {
    _pendingHide.Cancel();
    Tween::KillAll(_parts.view);
    const Tween shrink =
        Tween::Scale(_parts.view, 0, kAnnouncementPop).SetEase(Ease::InBack).OnComplete([this] { SetShown(false); });
    if (immediately)
        shrink.Complete();
}

void UIView_GameplayMessage::SetShown(bool shown) {
    _parts.view.SetActive(shown);
    Tween::KillAll(_parts.rotateComponent);
    if (shown)
        Tween::RotateBy(_parts.rotateComponent, kDecorationTurn, kDecorationTurnDuration)
            .SetEase(Ease::Linear)
            .SetLoops(kForever);
}

} // namespace zolvane
