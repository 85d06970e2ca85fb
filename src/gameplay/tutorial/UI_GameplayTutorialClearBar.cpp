// The part of UI_GameplayTutorial that helps a new player to empty a nearly full tank.
#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/tutorial/ClearBarTiles.h"
#include "gameplay/tutorial/UIView_TileForceClick.h"
#include "gameplay/tutorial/UI_GameplayTutorial.h"

namespace zolvane {

namespace {

/// A player who is tapping fast must not tap the explanation away unseen.
constexpr Seconds kExplanationGuard = 1s;
constexpr Seconds kPromptDelay = 3s;
constexpr Seconds kPromptFade = 300ms;

} // namespace

bool UI_GameplayTutorial::IsClearBarHelpDue() const {
    const ClearBarTutorialDataConfig& config = _references.clearBarTutorialConfig.Value();
    const BoardData& board = _boardManager.GetBoardData();
    if (_references.playerLevelVariable.Value() >= config.max_level || board.TankSpaceLeft() != config.empty_slots)
        return false;
    if (_references.clearBarTutorialActiveVariable.Value() ||
        _references.clearBarTutorialCounter.Value() > config.max_extra_hints)
        return false;
    // In a lesson the forced tiles could not be tapped, and while input is blocked it is not the player who moves. A
    // lesson that comes up later, at the end of the level's start or after a shuffle, would take the fader over and
    // leave the help's pause with no way to end it.
    return board.HighlightedTiles().empty() && !_isFaderShown && !HasLessonToTeach() &&
           !_references.inputsHandler.GameplayBlocked();
}

void UI_GameplayTutorial::GiveClearBarHelp() {
    const TileList tiles = GetClearBarTiles(_boardManager.GetBoardData());
    if (tiles.empty())
        return;
    IntVariable& counter = _references.clearBarTutorialCounter;
    if (counter.Value() > 0)
        HighlightClearBarTutorialTiles(tiles, false);
    else
        _clearBarExplanation = ShowClearBarTutorial(tiles);
    counter.SetValue(counter.Value() + 1);
}

Task<> UI_GameplayTutorial::ShowClearBarTutorial(TileList tiles) {
    co_await EndsWith(_boardManager.BoardScope());
    ScopedProcess guard = _references.inputsHandler.Hold("Tutorial");

    _parts.clearBarPrompt.alpha = 0;
    for (Node* view : _parts.clearBarViews)
        view->SetActive(true);
    SetTankCanvasState(true);
    _references.clearBarTutorialActiveVariable.SetValue(true);
    _references.inputsHandler.SetGameplayPausedState(true);
    ShowFader({.objectsToHighlight = _parts.clearBarViews,
               .onFaderClicked = [this, tiles] { OnClearBarExplained(tiles); },
               .addGraphicRaycaster = true,
               .addGraphicRaycasterFader = true});

    co_await Delay(kExplanationGuard);
    guard.Release();
    _parts.tankView.AnimateLastTiles();
    co_await Delay(kPromptDelay - kExplanationGuard);
    co_await Tween::Fade(_parts.clearBarPrompt, 1, kPromptFade);
}

void UI_GameplayTutorial::OnClearBarExplained(const TileList& tiles) {
    HideFader();
    HideClearBarExplanation();
    SetTankCanvasState(false);
    _parts.tankView.CheckDangerousTile();
    _clearBarTutorialStep = 0;
    HighlightClearBarTutorialTiles(tiles, true);
    _references.inputsHandler.SetGameplayPausedState(false);
}

void UI_GameplayTutorial::HideClearBarExplanation() {
    _clearBarExplanation.Cancel();
    for (Node* view : _parts.clearBarViews)
        view->SetActive(false);
}

void UI_GameplayTutorial::ContinueClearBarTutorial() {
    const BoardData& board = _boardManager.GetBoardData();
    // A match from before the help may end while it is still being explained or followed.
    if (_isFaderShown || board.HasAnyTileToForceClick())
        return;
    const int triplets = _references.clearBarTutorialConfig->triplets_force_clear;
    if (_clearBarTutorialStep < triplets) {
        HighlightClearBarTutorialTiles(GetClearBarTiles(board), true);
        return;
    }
    if (_clearBarTutorialStep == triplets)
        _parts.tankView.SetMessageState(true);
    _references.clearBarTutorialActiveVariable.SetValue(false);
}

void UI_GameplayTutorial::HighlightClearBarTutorialTiles(const TileList& tiles, bool forceClick) {
    if (tiles.empty())
        return;
    for (TileData* tile : tiles) {
        tile->SetHighlighted(true);
        tile->SetForcedClick(forceClick);
    }
    ++_clearBarTutorialStep;
    CheckForceClickViewState();
}

void UI_GameplayTutorial::CheckForceClickViewState() {
    const TileList forced = TileUtils::Where(_boardManager.GetBoardData().BoardTiles(), [](const TileData& tile) {
        return tile.IsForcedClick() && tile.IsInteractable();
    });
    if (const UIView_Tile* view = forced.empty() ? nullptr : _boardManager.BoardView().GetTileView(forced[0]->ID()))
        _parts.pointer.Show(*view);
    else
        _parts.pointer.Hide();
}

} // namespace zolvane
