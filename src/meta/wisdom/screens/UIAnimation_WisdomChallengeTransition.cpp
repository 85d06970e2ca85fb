/*
 * Flies one shared trophy image between an item in the collection and the popup, by tweening its
 * world position and scale. Setup stores the item, copies its sprite and registers this component
 * with the popup, whose closing then starts the flight back. While the copy is in flight the
 * item's own picture is disabled, so one trophy seems to travel. A new setup or a flight back
 * first finishes whatever was running.
 */
#include "meta/wisdom/screens/UIAnimation_WisdomChallengeTransition.h"

#include "engine/core/Waits.h"
#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/look/Sounds.h"
#include "meta/wisdom/screens/UIBehaviour_WisdomChallengeCollectionInfo.h"
#include "meta/wisdom/screens/UIView_WisdomCollectionItem.h"

namespace zolvane {

namespace {

constexpr Seconds kTrophyFlightTime = 300ms;
constexpr Seconds kStoryFadeTime = 500ms;
constexpr const char* kTrophyTransitionSound = "wisdom_transition";

} // namespace

UIAnimation_WisdomChallengeTransition::UIAnimation_WisdomChallengeTransition(
    Node& node, Image& animatableTrophyView, UIBehaviour_WisdomChallengeCollectionInfo& info)
    : Component(node), _animatableTrophyView(animatableTrophyView), _trophy(animatableTrophyView.GetNode()),
      _info(info) {
    _trophy.SetActive(false);
}

void UIAnimation_WisdomChallengeTransition::AnimateShow(UIView_WisdomCollectionItem& item) {
    SetupAnimatableTrophy(item);
    FlyToPopup();
}

void UIAnimation_WisdomChallengeTransition::AnimateHide() {
    FinishActiveAnimation();
    FlyToCollection();
}

void UIAnimation_WisdomChallengeTransition::FinishActiveAnimation() {
    EndActivities();
    Tween::KillAll(_trophy);
    SetInFlight(false);
}

void UIAnimation_WisdomChallengeTransition::SetupAnimatableTrophy(UIView_WisdomCollectionItem& item) {
    // Must come before the item is replaced, because it turns the previous item's picture back on.
    FinishActiveAnimation();
    _item = &item;
    _animatableTrophyView.sprite = item.TrophyView().sprite;
    // The position is read once here, so the item has to be laid out already.
    _trophy.SetLocalScale(kItemScale).SetWorldPosition(item.TrophyView().GetNode().WorldPosition());
    _info.HideTransition = this;
}

// Places the trophy where the popup shows it without making it visible, so a later flight back
// starts from there.
void UIAnimation_WisdomChallengeTransition::SetAnimatableTrophyPositionInstant() {
    _trophy.SetLocalScale(_info.MainArea().GetNode().LocalScale())
        .SetWorldPosition(_info.Trophy().GetNode().WorldPosition());
}

Task<> UIAnimation_WisdomChallengeTransition::PlayScrollFade() {
    _info.OnWisdomTransition();
    PlaySound(kTrophyTransitionSound);
    Tween::Fade(_info.MainArea(), 1, kStoryFadeTime);
    co_await Delay(kStoryFadeTime);
}

// From the start, the flight runs from 300 to 600 ms, the sound plays at 400 ms and the story
// fades in from 600 to 1100 ms.
Task<> UIAnimation_WisdomChallengeTransition::FlyToPopup() {
    SetInFlight(true);
    _info.OnWisdomTransition();
    co_await Delay(300ms);
    FlyTo(_info.Trophy(), _info.MainArea().GetNode().LocalScale().x);
    co_await Delay(100ms);
    PlaySound(kTrophyTransitionSound);
    co_await Delay(200ms);
    Tween::Fade(_info.MainArea(), 1, kStoryFadeTime);
    co_await Delay(kStoryFadeTime);
    // Hides the copy only, now that the popup shows its own trophy. The item's picture stays off
    // until the flight back ends.
    _trophy.SetActive(false);
}

// Needs an item from an earlier setup, as the target is read through it.
Task<> UIAnimation_WisdomChallengeTransition::FlyToCollection() {
    SetInFlight(true);
    co_await Delay(330ms);
    FlyTo(_item->TrophyView(), kItemScale);
    co_await Delay(kTrophyFlightTime);
    SetInFlight(false);
}

void UIAnimation_WisdomChallengeTransition::FlyTo(const Image& target, float scale) {
    Tween::Move(_trophy, target.GetNode().WorldPosition(), kTrophyFlightTime).SetEase(Ease::Linear);
    Tween::Scale(_trophy, scale, kTrophyFlightTime).SetEase(Ease::Linear);
}

void UIAnimation_WisdomChallengeTransition::SetInFlight(bool inFlight) {
    _trophy.SetActive(inFlight);
    // There is no item before the first setup, yet finishing an animation is still allowed then.
    if (_item)
        _item->TrophyView().SetEnabled(!inFlight);
}

} // namespace zolvane
