/*
 * Runs the popup in two modes, told apart by _placement: empty means that the board is stuck,
 * otherwise the player is asked about giving up the race. ActivateContent picks the mode, and a
 * reload method turns it into a form for the layout. A restart during a race has to pass the race
 * question first. The _restart task then waits for the screens to settle, shows the ad and starts
 * the new game; while it runs, further presses of restart and continue are ignored.
 */
#include "gameplay/nomoves/UIBehaviour_NoMoves.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/items/Resource.h"
#include "framework/race/RiverRaceSystem.h"
#include "framework/ui/UISystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/IWisdomChallenge.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/purchases/UI_IAPPowerUp_Zolvane.h"

namespace zolvane {

namespace {

/// From this showing on the player knows the popup, and a larger picture takes the description's place.
constexpr int kFirstFamiliarShowing = 4;
constexpr const char* kWisdomSecondaryTextColor = "C2362A";

constexpr Vec2 kDropStart{0, 2500};
constexpr Seconds kDropDelay = 1s;
constexpr Seconds kDropDuration = 500ms;

} // namespace

UIBehaviour_NoMoves::UIBehaviour_NoMoves(Node& node, ScreenSetup setup, NoMovesLayout layout,
                                         const References& references)
    : UIBehaviour(node, std::move(setup)), _layout(std::move(layout)), _references(references),
      _cachedPosition(_layout.panel.body.AnchoredPosition()) {}

void UIBehaviour_NoMoves::ActivateContent() {
    UIBehaviour::ActivateContent();
    // Back from the lost race's screen, only to restart: that is no new showing.
    if (_restart.IsRunning()) {
        // The restart is still waiting, so the panel stays unseen, and neither the counter nor the
        // form changes.
        _layout.canvasGroup.alpha = 0;
        return;
    }
    if (std::exchange(_forceShowRiverRace, false)) {
        ReloadViewForRiverRace();
        ShowInPlace();
        return;
    }
    _placement.clear();
    IntVariable& showings = _references.noMovesShownCountVariable;
    // Raised before ReloadView reads it: showings 1 to 3 get the small picture with the text, the
    // 4th gets the large one without.
    showings.SetValue(showings.Value() + 1);
    ReloadView();
    Animate();
}

// Also runs after a purchase from the pack. Once the stock is above 0 the pack goes and the offer
// moves back down, with no new showing counted.
void UIBehaviour_NoMoves::ReloadView() {
    _riverRaceContentShown = false;
    const bool isFamiliar = _references.noMovesShownCountVariable.Value() >= kFirstFamiliarShowing;
    const NoMovesOffer offer = ChooseOffer();
    const bool sellsShuffles = SellsShuffles(offer);
    NoMovesForm form{.title = "no_moves",
                     .picture = isFamiliar ? _layout.iconLarge : _layout.iconSmall,
                     .description = isFamiliar ? "" : "no_moves_description",
                     .offer = offer,
                     .restartText = "restart",
                     .sellsShuffles = sellsShuffles};
    if (const TileData* piece = _references.boardManager.GetBoardData().WisdomChallengeTile()) {
        form.picture = _references.boardManager.peers.wisdom->NoMovesPicture(piece->Value());
        form.description = {"no_moves_wisdom_tile", {kWisdomSecondaryTextColor}};
    }
    _layout.Show(form);
}

void UIBehaviour_NoMoves::ReloadViewForRiverRace() {
    _riverRaceContentShown = true;
    // When stuck, the race question still comes with a power-up; over a playable board it comes
    // with the continue button.
    const bool isStuck = _placement.empty();
    _layout.Show({.title = "are_you_sure",
                  .picture = _layout.riverRaceIcon,
                  .description = {"no_moves_river_race", {_references.gameplayManager.peers.riverRace->LevelsLeft()}},
                  .offer = isStuck ? ChooseOffer() : NoMovesOffer::None,
                  .restartText = "abandon_race",
                  .canContinue = !isStuck});
}

void UIBehaviour_NoMoves::ForceShowRiverRaceView(std::string placement) {
    // Both are set before Activate, because ActivateContent reads them to choose the race
    // question.
    _forceShowRiverRace = true;
    _placement = std::move(placement);
    ActiveStates().front()->Activate();
}

void UIBehaviour_NoMoves::SetShufflesSeller(UI_IAPPowerUp_Zolvane& seller) {
    _shufflesSeller = &seller;
    seller.OnPurchasedEvent.Subscribe(this, &UIBehaviour_NoMoves::ReloadView);
}

bool UIBehaviour_NoMoves::SellsShuffles(NoMovesOffer offer) const {
    const bool offersShuffle = offer == NoMovesOffer::Shuffle || offer == NoMovesOffer::ShuffleRemoveIce;
    // The seller is asked last, so its pointer is read only when a shuffle is offered and none is
    // in stock.
    return offersShuffle && _references.powerUpsHandler.GetResource(PowerUps::Shuffle).Value() == 0 &&
           _shufflesSeller->IsOnSale();
}

// The first usable one wins: a plain shuffle, then one that removes ice if any tile is frozen,
// then the bomb. A power-up without data counts as unusable.
NoMovesOffer UIBehaviour_NoMoves::ChooseOffer() const {
    const auto canUse = [&handler = _references.powerUpsHandler](PowerUps powerUp, bool removeIce) {
        return handler.GetData(powerUp) && handler.CanUsePowerUp(powerUp, false, removeIce);
    };
    if (canUse(PowerUps::Shuffle, false))
        return NoMovesOffer::Shuffle;
    const bool hasIce = std::ranges::any_of(_references.boardManager.GetBoardData().BoardTiles(), &TileData::IsFrozen);
    if (hasIce && canUse(PowerUps::Shuffle, true))
        return NoMovesOffer::ShuffleRemoveIce;
    return canUse(PowerUps::Bomb, false) ? NoMovesOffer::Wand : NoMovesOffer::None;
}

// The panel waits unseen 2500 up for 1 s, then shows and drops for 500 ms, landing after 1.5 s.
// Killing the tween before OnStart would leave it invisible, which is why ShowInPlace sets the
// alpha itself.
void UIBehaviour_NoMoves::Animate() {
    Node& view = _layout.panel.body;
    Tween::KillAll(view);
    _layout.canvasGroup.alpha = 0;
    view.SetAnchoredPosition(kDropStart);
    PlaySound("level_failed");
    Tween::AnchoredMove(view, _cachedPosition, kDropDuration)
        .SetDelay(kDropDelay)
        .SetEase(Ease::OutBack)
        .OnStart([this] {
            _layout.canvasGroup.alpha = 1;
            PlaySound("popup_open");
        });
}

void UIBehaviour_NoMoves::ShowInPlace() {
    Tween::KillAll(_layout.panel.body);
    _layout.panel.body.SetAnchoredPosition(_cachedPosition);
    _layout.canvasGroup.alpha = 1;
    PlaySound("popup_open");
}

void UIBehaviour_NoMoves::OnContinueButtonClicked() {
    if (_placement.empty() || _restart.IsRunning())
        return;
    uiSystem.OnBack();
    // A tile still in flight when the question opened may have filled the tank since.
    _references.gameplayManager.RecheckStuck();
}

void UIBehaviour_NoMoves::OnCloseButtonClicked() {
    _references.gameplayManager.LeaveGameplay();
}

void UIBehaviour_NoMoves::OnRestartGameButtonClicked() {
    if (_restart.IsRunning())
        return;
    if (_references.gameplayManager.IsRacing()) {
        // The first press only swaps in the question; the second finds it shown, loses the race
        // and goes on to restart.
        if (!_riverRaceContentShown) {
            ReloadViewForRiverRace();
            return;
        }
        _references.gameplayManager.peers.riverRace->OnGameLost();
    }
    _restart = WaitForAnimationsAndRestart();
}

Task<> UIBehaviour_NoMoves::WaitForAnimationsAndRestart() {
    // Only the wait ends with the board: the restart itself ends that board.
    const Task<> wait = WaitForOwnState(_references.boardManager.BoardScope());
    co_await wait;

    // The game type is read from the board being left, so this comes before RestartGame.
    _references.adsDisplayHandler.ShowLevelInterstitial(LevelInterstitialPlacement::level_lost,
                                                        _references.boardManager.GetBoardData().GameType);
    if (_placement.empty())
        _references.analyticsHandler.SendLevelStuckActionEvent("restart");
    _references.gameplayManager.RestartGame(_placement.empty() ? "no_more_moves" : _placement);
    if (uiSystem.CurrentState()->IsPopup())
        uiSystem.OnBack();
    else
        uiSystem.ClearAllPopups();
}

Task<> UIBehaviour_NoMoves::WaitForOwnState(Owner& /*boardScope*/) {
    // The first test comes a frame later, so a screen that opens meanwhile can take over. Tested
    // at once, the popup could still count as current and end the wait too early.
    co_await NextFrame();
    co_await Until([this] { return ActiveStates().front()->IsCurrent() || _references.gameState.IsCurrent(); });
}

} // namespace zolvane
