/*
 * Shows a bobbing hint after short taps, and hides it by a fade or at once. Taps are counted until
 * a hide or reset sets the count back to 0.
 */
#include "meta/grove/screen/HoldLongerBubble.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace zolvane {

namespace {
constexpr Vec2 kBubbleRest{0, 50};
constexpr Vec2 kBubbleDip{0, 25};
constexpr Seconds kBubbleChangeDuration = 300ms;
constexpr Seconds kBubbleBobDuration = 600ms;
} // namespace

HoldLongerBubble::HoldLongerBubble(Node& node) : Component(node), _canvasGroup(node.Add<CanvasGroup>()) {}

bool HoldLongerBubble::OnShortTap(bool hasSpentBefore) {
    // Tests for an exact count, so further taps do not show it again. A player who has spent
    // before gets false, true, false for three taps; a new one gets true on the first.
    if (++_buttonClicksCounter != (hasSpentBefore ? 2 : 1))
        return false;
    ShowDescriptionView();
    return true;
}

void HoldLongerBubble::ShowDescriptionView() {
    StopTweens();
    _isShown = true;
    _canvasGroup.alpha = 1;
    GetNode().SetAnchoredPosition(kBubbleRest);
    Tween::Scale(GetNode(), 1, kBubbleChangeDuration).SetEase(Ease::OutBack);
    Tween::AnchoredMove(GetNode(), kBubbleDip, kBubbleBobDuration).SetLoops(kForever, LoopType::BackAndForth);
}

void HoldLongerBubble::HideDescriptionView() {
    _buttonClicksCounter = 0;
    // The count is cleared even if nothing is shown, but the fade runs just once per showing. The
    // bobbing is endless and goes on during the fade, so it has to be killed at the end.
    if (std::exchange(_isShown, false))
        Tween::Fade(_canvasGroup, 0, kBubbleChangeDuration).OnComplete([this] {
            Tween::KillAll(GetNode());
            GetNode().SetLocalScale(0);
        });
}

void HoldLongerBubble::ResetDescriptionView() {
    StopTweens();
    _buttonClicksCounter = 0;
    _isShown = false;
    _canvasGroup.alpha = 0;
    GetNode().SetLocalScale(0);
}

void HoldLongerBubble::StopTweens() {
    Tween::KillAll(GetNode());
    Tween::KillAll(_canvasGroup);
}

} // namespace zolvane
