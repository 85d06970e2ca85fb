/*
 * Lists the events with their trophies and runs the celebration when one is completed. Activation
 * brings the items in line with the configuration, and a tap on one starts the trophy's flight to
 * the popup. The celebration activates this same screen, scrolls to the item, fades in the story
 * and then asks for the rewards. One flag records that the win screen lies beneath, and it decides
 * on the navigation bar and the play button.
 */
#include "meta/wisdom/screens/UIBehaviour_WisdomChallengeCollection.h"

#include "engine/core/Waits.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UISystem.h"
#include "gameplay/input/InputsHandler.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/screens/UIAnimation_WisdomChallengeTransition.h"
#include "meta/wisdom/screens/UIView_WisdomCollectionItem.h"

namespace zolvane {

void UIBehaviour_WisdomChallengeCollection::ActivateContent() {
    Initialize();
    _parts.navigationView.SetActive(!_coversWinScreen);
    UIBehaviour::ActivateContent();
}

void UIBehaviour_WisdomChallengeCollection::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    _coversWinScreen = false;
    // The pulse loops forever, so it has to be killed here, with the scale put back to 1.
    Tween::KillAll(_parts.buttonView.SetLocalScale(1));
    _parts.buttonLightView.SetActive(false);
    _parts.challengeTransition.FinishActiveAnimation();
}

// Can run on each activation: an event that already has an item is not added again. Items whose
// event has left the configuration are hidden, not removed, and return if it does.
void UIBehaviour_WisdomChallengeCollection::Initialize() {
    const WisdomChallengeHandler& handler = _references.handler;
    // An event without pictures is never played, so it gets no place.
    for (const WisdomChallengeConfig::EventData& event : handler.GlobalConfig().events)
        if (handler.HasAssets(event.id) && !GetCollectionItem(event.id))
            AddItem(event.id);
    for (UIView_WisdomCollectionItem* item : _items)
        item->GetNode().SetActive(handler.GlobalConfig().GetData(item->ID()));
}

void UIBehaviour_WisdomChallengeCollection::AddItem(const std::string& id) {
    UIView_WisdomCollectionItem& item = _parts.itemTemplate(_parts.scrollRect.Content());
    item.Initialize(id);
    item.OnDetailsOpened.Subscribe(*this, [this, &item] { _parts.challengeTransition.AnimateShow(item); });
    _items.push_back(&item);
}

UIView_WisdomCollectionItem* UIBehaviour_WisdomChallengeCollection::GetCollectionItem(const std::string& id) const {
    const auto found = std::ranges::find(_items, id, &UIView_WisdomCollectionItem::ID);
    return found == _items.end() ? nullptr : *found;
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
Task<> UIBehaviour_WisdomChallengeCollection::OnChallengeCompleted(std::string id) {
    // Until the reward is on screen, so that no tap can leave before it.
    const auto hold = _references.inputsHandler.Hold("WisdomChallengeCompleted");
    WisdomChallengeHandler& handler = _references.handler;
    UIAnimation_WisdomChallengeTransition& transition = _parts.challengeTransition;
    handler.LeaveEvent(id);
    // Set before the state is activated, since activation reads it to hide the navigation bar.
    _coversWinScreen = true;
    handler.CollectionState().Activate();
    _parts.canvasGroup.alpha = 0;
    Tween::Fade(_parts.canvasGroup, 1, 1s).SetDelay(500ms);

    // The items have their places once they have been laid out.
    co_await NextFrame();
    // For an event that is not listed, scrolling and trophy setup are skipped and the rest still
    // runs.
    if (UIView_WisdomCollectionItem* item = GetCollectionItem(id)) {
        _parts.scrollRect.CentreOn(item->GetNode());
        transition.SetupAnimatableTrophy(*item);
    }
    handler.ShowDetailedInfoForCollection(id);
    co_await transition.PlayScrollFade();

    handler.ShowEventRewards();
    // Moves the trophy to the popup, so closing it flies the trophy back from there although no
    // flight brought it.
    transition.SetAnimatableTrophyPositionInstant();
    _parts.buttonLightView.SetActive(true);
    StartButtonPulse();
}

void UIBehaviour_WisdomChallengeCollection::StartButtonPulse() {
    Tween::Scale(_parts.buttonView, 1.1f, 500ms).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::BackAndForth);
}

void UIBehaviour_WisdomChallengeCollection::OnPlayButtonClicked() {
    if (_coversWinScreen)
        uiSystem.OnBack_Screen();
    else
        _references.playLevel();
}

} // namespace zolvane
