/*
 * Pops a short text up at a given spot, lets it rise and fade, then hides it. ShowMessage calls
 * HideMessage first, which puts the view back into its resting state, and then places and animates
 * it. HideMessage also runs on activation and when the fade ends, so a showing starts from scale 0
 * and full alpha.
 */
#include "gameplay/hud/UIView_TileFeedbackMessage.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/look/Label.h"

namespace zolvane {

namespace {

/// Keeps the message on the screen when the tile is at its edge.
constexpr float kFeedbackMaxX = 200;
constexpr float kFeedbackRise = 100;
constexpr Seconds kFeedbackPop = 200ms;
constexpr Seconds kFeedbackFade = 500ms;

const char* FeedbackKey(TileFeedbackType type) {
    switch (type) {
    case TileFeedbackType::LockedSide:
        return "tile_feedback_locked_side";
    case TileFeedbackType::LockedTop:
        return "tile_feedback_locked_top";
    default:
        return "";
    }
}

} // namespace

UIView_TileFeedbackMessage::UIView_TileFeedbackMessage(Node& node, Node& view, CanvasGroup& canvasGroup,
                                                       Label& textView)
    : UIBehaviour_Component(node), _view(view), _canvasGroup(canvasGroup), _textView(textView) {}

void UIView_TileFeedbackMessage::Activated() {
    UIBehaviour_Component::Activated();
    HideMessage();
}

void UIView_TileFeedbackMessage::ShowMessage(TileFeedbackType type, Vec2 position) {
    HideMessage();
    _view.SetLocalPosition({std::clamp(position.x, -kFeedbackMaxX, kFeedbackMaxX), position.y, 0});
    _textView.Say(FeedbackKey(type));
    AnimateMessage();
}

void UIView_TileFeedbackMessage::HideMessage() {
    // Without this the fade of an earlier message would go on, and its completion would hide the
    // new one.
    Tween::KillAll(_view);
    Tween::KillAll(_canvasGroup);
    _view.SetLocalScale(0).SetActive(false);
    _canvasGroup.alpha = 1;
}

void UIView_TileFeedbackMessage::AnimateMessage() {
    _view.SetActive(true);
    Tween::Scale(_view, 1, kFeedbackPop).SetEase(Ease::OutBack);
    // The start is read after ShowMessage has placed the view: from an anchored y of 50 it rises
    // to 150.
    Tween::AnchoredMoveY(_view, _view.AnchoredPosition().y + kFeedbackRise, AnimationDuration);
    // With 2 s in all and a fade of 500 ms, the text stays opaque for 1.5 s.
    Tween::Fade(_canvasGroup, 0, kFeedbackFade).SetDelay(AnimationDuration - kFeedbackFade).OnComplete([this] {
        HideMessage();
    });
}

} // namespace zolvane
