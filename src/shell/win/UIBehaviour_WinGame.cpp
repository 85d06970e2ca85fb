/*
 * Sets up the win screen when it opens: the level number, a quote and the one button that leads
 * on. Route picks the row of buttons from the board and the grove, and ReloadButtonsView shows its
 * small or big button and may hold it back for a while. While _wisdomOverlap is set, closing keeps
 * the content, and a return to the same board shows it again without a new setup.
 */
#include "shell/win/UIBehaviour_WinGame.h"

#include "engine/core/Waits.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/localization/Localize.h"
#include "framework/look/Label.h"
#include "framework/ui/UIState.h"
#include "gameplay/board/BoardManager.h"
#include "shell/helpers/AttributionChanges.h"
#include "shell/win/UIAnimation_WinScreen.h"
#include "shell/win/WinPanels.h"
#include "shell/win/WinQuotes.h"

namespace zolvane {

UIBehaviour_WinGame::UIBehaviour_WinGame(Node& node, ScreenSetup setup, const References& references,
                                         const Parts& parts)
    : UIBehaviour(node, std::move(setup)), _references(references), _parts(parts) {
    // While the screen is closed nothing needs doing, since the next full opening reloads the
    // buttons in InitializeView.
    SubscribeToAttributionChanges(references.attributionDataVariable, *this, [this] {
        if (IsOpen())
            ReloadButtonsView();
    });
}

bool UIBehaviour_WinGame::IsFocused() const {
    return std::ranges::any_of(ActiveStates(), &UIStateBase::IsCurrent);
}

void UIBehaviour_WinGame::ActivateContent() {
    // A player who left the collection by another way comes here with a new win.
    if (std::exchange(_wisdomOverlap, false) && _references.boardManager.GetBoardData().RewardsClaimed) {
        // The exchange clears the flag on any opening, so one overlap serves one return at most.
        // If RewardsClaimed is still false the board is a new one and takes the full path below.
        InstantShow();
        return;
    }
    UIBehaviour::ActivateContent();
    InitializeView();
}

void UIBehaviour_WinGame::DeactivateContent() {
    if (!_wisdomOverlap)
        UIBehaviour::DeactivateContent();
}

void UIBehaviour_WinGame::InitializeView() {
    // The number shown is one above the stored Level: 11 reads as 12. Widening to 64 bits first
    // keeps the addition from overflowing.
    _parts.levelView.Say(Wording::Number(std::int64_t{_references.boardManager.GetBoardData().Level} + 1));
    ReloadQuoteView();
    ReloadButtonsView();
}

void UIBehaviour_WinGame::ReloadQuoteView() {
    const std::string key = _references.quotes.Next();
    const std::string text = Localize(key);
    // Getting the key itself back is taken to mean that there is no text, and the label is emptied
    // so that the key is not shown.
    if (text == key)
        _parts.quoteView.Say(Wording::Verbatim(""));
    else
        _parts.quoteView.Say({"win_quote_marks", {text}});
}

void UIBehaviour_WinGame::ReloadButtonsView() {
    const IWinGrovePanel* grove = _references.panels.grove;
    const bool multiply = grove && grove->IsMultiplyButtonVisible();
    const RouteButtons& route = Route();
    for (const RouteButtons* each : {&_parts.playButtons, &_parts.harmonyGroveButtons, &_parts.adventureButtons}) {
        // Rows are compared by address, so Route must return a reference into _parts. Just one of
        // the six nodes ends up active.
        each->small.SetActive(each == &route && multiply);
        each->big.SetActive(each == &route && !multiply);
    }

    const DelayNoAdOptionData& delay = _references.delayNoAdOptionConfig.Value();
    const bool isHeldBack = multiply && delay.enable_level_end_reward;
    CanvasGroup& buttons = _parts.nextButtonsCanvasGroup;
    // Drops the hold of an earlier call along with its fade. Otherwise the old task could reveal
    // the buttons before the new delay is over.
    _holdingBack.Cancel();
    Tween::KillAll(buttons);
    buttons.alpha = isHeldBack ? 0 : 1;
    buttons.interactable = !isHeldBack;
    if (isHeldBack)
        _holdingBack = HoldBackNextButtons(Seconds(delay.delay_seconds_level_end_reward));
}

const UIBehaviour_WinGame::RouteButtons& UIBehaviour_WinGame::Route() const {
    const bool isAdventure = _references.boardManager.GetBoardData().IsAdventureGame();
    const IWinGrovePanel* grove = _references.panels.grove;
    if (grove && grove->CanPlay() && grove->HasEnoughTilesForUpgrade() &&
        (!isAdventure || grove->IsUnlockedForAdventures()))
        return _parts.harmonyGroveButtons;
    return isAdventure ? _parts.adventureButtons : _parts.playButtons;
}

Task<> UIBehaviour_WinGame::HoldBackNextButtons(Seconds delay) {
    co_await Delay(delay);
    Tween::Fade(_parts.nextButtonsCanvasGroup, 1, 300ms);
    _parts.nextButtonsCanvasGroup.interactable = true;
}

void UIBehaviour_WinGame::OnNextClicked() {
    if (IWinRiverRacePanel* race = _references.panels.riverRace)
        race->OnNextClicked();
    // Keeps later steps, such as opening a chest, from happening after the player has chosen to
    // leave.
    _parts.winScreenAnimation.SkipAnimation();
}

} // namespace zolvane
