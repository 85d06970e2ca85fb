/*
 * Runs the popups that follow a fresh board as one coroutine, started by the gameplay-ready event
 * and kept in `_chain` so that it can be cancelled. Each step asks a feature to open its popup,
 * then waits until the inputs handler no longer reports a pause; that flag, not the popup itself,
 * is what gets watched. What has been shown so far decides whether some later offers are made. A
 * second subscription activates the game state again whenever the UI changes to its empty popup.
 */
#include "gameplay/screen/UIView_GameplayReady.h"

#include "engine/core/Waits.h"
#include "framework/bus/Facade.h"
#include "framework/engagement/AppReview.h"
#include "framework/race/RiverRaceSystem.h"
#include "framework/ui/UISystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/IWisdomChallenge.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/tutorial/UI_GameplayTutorial.h"
#include "shell/noads/NoAdsHandler.h"
#include "shell/starterpack/StarterPackHandler.h"

namespace zolvane {

namespace {

constexpr Seconds kPauseBetweenPopups = 300ms;
/// Long enough for the explanation that follows the first wisdom event's popup to open.
constexpr Seconds kWisdomExplanationWait = 200ms;

} // namespace

UIView_GameplayReady::UIView_GameplayReady(Node& node, const References& references)
    : UIBehaviour_Component(node), _references(references) {}

void UIView_GameplayReady::Activated() {
    UIBehaviour_Component::Activated();
    _references.onGameplayReadyEvent.Subscribe(this, &UIView_GameplayReady::OnGameplayReady);
    _references.gameState.GetSystem().onStateChanged.Subscribe(this, &UIView_GameplayReady::OnUiStateChanged);
}

void UIView_GameplayReady::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.onGameplayReadyEvent.Unsubscribe(this, &UIView_GameplayReady::OnGameplayReady);
    _references.gameState.GetSystem().onStateChanged.Unsubscribe(this, &UIView_GameplayReady::OnUiStateChanged);
    _chain.Cancel();
}

void UIView_GameplayReady::OnGameplayReady() {
    // The last chain may still be waiting on a popup, and two at once would both make offers.
    _chain.Cancel();
    _chain = ShowGameplayStartedPopups();
}

void UIView_GameplayReady::OnUiStateChanged(UIStateBase& state, bool /*isPopup*/) {
    if (&state == &state.GetSystem().EmptyPopup())
        _references.gameState.Activate();
}

Task<> UIView_GameplayReady::ShowGameplayStartedPopups() {
    co_await EndsWith(_references.boardManager.BoardScope());

    Facade::Instance().Execute(AppReviewCommands::AskForReview);
    co_await NextFrame();
    bool anyPopupShowed = co_await WaitOutPopup();
    if (anyPopupShowed)
        co_await Delay(kPauseBetweenPopups);

    const bool wisdomPopupShowed = co_await ShowWisdomPopups();
    anyPopupShowed |= wisdomPopupShowed;
    // River race popups need a level completed in this session and a start without wisdom popups,
    // so the two events do not queue up behind each other.
    if (_references.completedLevelsInSessionVariable.Value() > 0 && !wisdomPopupShowed)
        anyPopupShowed |= co_await ShowRiverRacePopups();

    _references.onTryShowSpecialAdOffersEvent.Invoke();
    anyPopupShowed |= co_await WaitOutPopup();

    peers.starterPack->TryShowPopup(false, "level_start");
    anyPopupShowed |= co_await WaitOutPopup();

    // A fallback for a start on which nothing has opened. Its own result is dropped because no
    // later step depends on it.
    if (!anyPopupShowed) {
        peers.noAds->TryToShowRemoveAdsPopup();
        co_await WaitOutPopup();
    }

    co_await Delay(kPauseBetweenPopups);
    co_await WaitWhilePaused();
    _references.uiGameplayTutorial.TryShowTutorial();
}

// Unlike the river race, this reports what the two calls returned, so a pause with another cause
// is not counted.
Task<bool> UIView_GameplayReady::ShowWisdomPopups() {
    IWisdomChallenge& wisdom = *_references.boardManager.peers.wisdom;
    const bool endShowed = wisdom.TryShowEndedPopup();
    co_await WaitOutPopup();
    const bool startShowed = wisdom.TryShowStartedPopup();
    co_await WaitOutPopup();
    if (wisdom.IsFirstEvent()) {
        co_await Delay(kWisdomExplanationWait);
        co_await WaitWhilePaused();
    }
    co_return endShowed || startShowed;
}

Task<bool> UIView_GameplayReady::ShowRiverRacePopups() {
    RiverRaceSystem& riverRace = *_references.gameplayManager.peers.riverRace;
    riverRace.TryShowEndedPopup();
    const bool endedShowed = co_await WaitOutPopup();
    riverRace.TryShowStartedPopup();
    const bool startedShowed = co_await WaitOutPopup();
    co_return endedShowed || startedShowed;
}

Task<bool> UIView_GameplayReady::WaitOutPopup() {
    co_await NextFrame();
    // Read after one frame but before the wait, because once the wait ends the flag is false
    // again. Any pause counts as a popup here.
    const bool showed = _references.inputsHandler.GameplayPaused();
    co_await WaitWhilePaused();
    co_return showed;
}

Task<> UIView_GameplayReady::WaitWhilePaused() {
    co_await Until([this] { return !_references.inputsHandler.GameplayPaused(); });
}

} // namespace zolvane
