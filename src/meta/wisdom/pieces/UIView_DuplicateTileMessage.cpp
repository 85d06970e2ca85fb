/*
 * Places a note near a given point, lets it pop up, rise and fade, then hides it and resets it for
 * the next use.
 */
#include "meta/wisdom/pieces/UIView_DuplicateTileMessage.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {

namespace {
constexpr float kDuplicateNoteRise = 100;
} // namespace

void UIView_DuplicateTileMessage::Activated() {
    UIBehaviour_Component::Activated();
    HideMessage();
}

void UIView_DuplicateTileMessage::ShowMessage(Vec3 position) {
    HideMessage();
    // Half the spare room: a note 200 wide in a node 600 wide may move 200 either way.
    const Vec2 reach = (GetNode().Size() - _view.Size()) / 2.0f;
    _view.SetAnchoredPosition(glm::clamp(Vec2(GetNode().WorldToLocal(position)), -reach, reach)).SetActive(true);
    AnimateMessage();
}

void UIView_DuplicateTileMessage::HideMessage() {
    // Otherwise the fade of an earlier note would hide the new one when it completes.
    Tween::KillAll(_view);
    Tween::KillAll(_canvasGroup);
    _view.SetLocalScale(0).SetActive(false);
    _canvasGroup.alpha = 1;
}

void UIView_DuplicateTileMessage::AnimateMessage() {
    Tween::Scale(_view, 1.0f, 200ms).SetEase(Ease::OutBack);
    Tween::AnchoredMoveY(_view, _view.AnchoredPosition().y + kDuplicateNoteRise, 2s);
    // Delay and fade together last 2 seconds, the same as the rise.
    Tween::Fade(_canvasGroup, 0, 500ms).SetDelay(1500ms).OnComplete([this] { HideMessage(); });
}

} // namespace zolvane
