// The part of PowerUpsHandler that carries out a power-up.
#include "engine/core/Waits.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/powerups/BombTargets.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/powerups/effects/PowerUpEffects.h"
#include "gameplay/tiles/UIView_Tile.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <utility>

namespace zolvane {

namespace {

constexpr const char* kShuffleProcess = "ShufflePowerUp";
/// The wind reaches the tiles.
constexpr Seconds kShuffleWindUp = 400ms;
// With the wind-up and the gathering, a shuffle takes 400 + 2 × 200 + 300 = 1100 ms, and input is
// blocked throughout.
constexpr int kScatterPasses = 2;
constexpr Seconds kScatterDuration = 200ms;
constexpr Seconds kGatherDuration = 300ms;
/// The box of the world that shuffled tiles are blown about in.
constexpr Vec2 kScatterMin{-2.5f, -3};
constexpr Vec2 kScatterMax{2.5f, 7};
// The depth is random as well as the place, so the tiles mix in front of and behind one another.
constexpr int kScatterNearest = 25;
constexpr int kScatterFarthest = 99;

constexpr int kUnseededHint = -1;

constexpr const char* kBombProcess = "BombPowerUp";
// Shorter than kThawStep, so this delay has run out before the next tile is picked.
constexpr Seconds kThawAnimationDelay = 250ms;
constexpr Seconds kThawStep = 300ms;
constexpr Seconds kBombReveal = 1s;
constexpr Seconds kBombFlight = 750ms;

} // namespace

// The model takes the new layout at once, and the rest of the flow only lets the view catch up.
Task<> PowerUpsHandler::UseShufflePowerUp() {
    co_await EndsWith(_boardManager.BoardScope());
    // It lives in the coroutine's frame, so input is released however the flow ends, even when the
    // board ends under it.
    const ScopedProcess blocker = _references.inputsHandler.Hold(kShuffleProcess);
    _references.analyticsHandler.SendSummitryMilestone("use_shuffle");
    ClearSelection();

    BoardData& board = GetBoardData();
    // A match that completed since the button asked has dropped the layout.
    PrepareShuffle(false);
    // Applied before the first delay, so that the save made by UsePowerUp holds the shuffled board
    // even if the game is closed during the animation.
    board.SetWinnableBoardData(_nextShuffleBoardData, _nextShuffleRemoveIce);
    ResetShuffleData();
    // Recorded moves belong to the old layout. With the log empty, FindTileToUndo finds nothing
    // until the player takes another tile.
    board.ClearMoves();
    // The no-moves screen's shuffle was paid for before its tiles came out of the tank.
    board.Pending.Shuffle = false;
    board.Pending.ShuffleRemovesIce = false;
    co_await Delay(kShuffleWindUp);

    _boardManager.MoveTilesToBoardData(board.BoardTiles());
    for (TileData* tile : board.TankTiles())
        tile->SetHighlighted(false);
    _boardManager.BoardView().ResetGameplayTutorial(false);
    for (int pass = 0; pass < kScatterPasses; ++pass) {
        ScatterTiles();
        co_await Delay(kScatterDuration);
    }
    _boardManager.MoveTilesToBoard(TileUtils::IdsOf(board.BoardTiles()), true, false);
    co_await Delay(kGatherDuration);
    ClearSelection();
    // Left until the tiles are back in place, since the new layout may have changed whether the
    // player is stuck.
    _references.gameplayManager.RecheckStuck();
}

void PowerUpsHandler::ScatterTiles() const {
    for (const TileData* tile : GetBoardData().BoardTiles()) {
        // Frozen tiles and floating items hold still while the others are blown about.
        if (tile->IsFrozen() || tile->IsFloatingItem())
            continue;
        const Vec3 place{RandomRange(kScatterMin.x, kScatterMax.x), RandomRange(kScatterMin.y, kScatterMax.y),
                         RandomRange(kScatterNearest, kScatterFarthest + 1)};
        // The movement lasts as long as the caller's delay, so one pass ends just as the next
        // begins.
        tile->SetPosition(place, false, kScatterDuration);
    }
}

void PowerUpsHandler::UseHintPowerUp() {
    _references.analyticsHandler.SendSummitryMilestone("use_hint");
    ClearSelection();
    // The highlights stay on when this returns, and while one is on the board CanUsePowerUp
    // refuses both another hint and the bomb. If there is no move to show, only the selection is
    // cleared.
    for (TileData* tile : GetBoardData().HintMove(false, kUnseededHint, false)) {
        tile->SetHighlighted(true);
        tile->SetFaceUp(true);
        Sparkle(*tile);
    }
}

void PowerUpsHandler::UseUndoPowerUp(bool byUser) {
    BoardData& board = GetBoardData();
    if (board.Moves.empty())
        return;
    if (const TileData* tile = FindTileToUndo()) {
        // TakeBackTankTile comes through here as well, and its undos must not be reported as the
        // player's.
        if (byUser)
            _references.analyticsHandler.SendSummitryMilestone("use_undo");
        // The entry goes together with the tile, so repeated undos walk backwards: with 4, 8 and
        // 15 in the tank, 15 returns first and then 8. If the tile is taken again, it gets a fresh
        // entry.
        board.RemoveMove(tile->ID());
        ReturnToBoard(*tile);
    }
    ClearSelection();
}

void PowerUpsHandler::TakeBackTankTile() {
    // The log may hold nothing but firework moves, which cannot be undone.
    if (FindTileToUndo())
        UseUndoPowerUp(false);
    else if (const TileList tank = GetBoardData().TankTiles(); !tank.empty())
        ReturnToBoard(*tank.back());
}

// The tile moves to the board first, and its view is then reset and dropped from the tank. The
// view may be missing, which does not stop the move.
void PowerUpsHandler::ReturnToBoard(const TileData& tile) {
    UIView_Board& boardView = _boardManager.BoardView();
    _boardManager.MoveTileToBoard(tile.ID(), false, true);
    if (UIView_Tile* view = boardView.GetTileView(tile.ID()))
        view->ResetVisualState();
    boardView.RemoveTankTile(tile.ID());
}

void PowerUpsHandler::UseExtraSlotPowerUp() {
    _boardManager.BoardView().AddExtraSlotToTank();
}

// Ice comes first: a triple is matched only when nothing is frozen or the power is 0. If neither
// applies, the use ends with just the check for a stuck board.
Task<> PowerUpsHandler::UseBombPowerUp() {
    co_await EndsWith(_boardManager.BoardScope());
    _references.analyticsHandler.SendSummitryMilestone("use_magic_wand");
    ClearSelection();

    BoardData& board = GetBoardData();
    const PowerUpsData::PowerUpData* data = GetData(PowerUps::Bomb);
    // Without a record the power is 0, which skips the thawing and leads to the triple.
    const int power = data ? data->power : 0;
    // Each step of the effect is saved as it shows, and what is still to come is saved with the price.
    if (power > 0 && !board.FrozenTiles().empty()) {
        board.Pending.Thaws = power;
        co_await ThawTiles(power);
    } else if (const TileList tiles = BombTargets::Choose(board); std::ssize(tiles) == kMatchSize) {
        _references.analyticsHandler.SendSummitryMilestone("use_magic_wand");
        // Tiles that the bomb puts into the tank are not the player's moves, so earlier moves
        // cannot be undone past them.
        board.ClearMoves();
        // The ids are noted before the reveal, so that FinishPendingEffects can complete the
        // triple if the game is closed during it.
        board.Pending.BombTiles = TileUtils::IdsOf(tiles);
        co_await MatchBombTiles(tiles);
    }
    _references.gameplayManager.RecheckStuck();
}

Task<> PowerUpsHandler::ThawTiles(int steps) {
    const ScopedProcess blocker = _references.inputsHandler.Hold(kBombProcess);
    BoardData& board = GetBoardData();
    // The frozen tiles are looked up afresh at each step, so thick ice may be hit more than once.
    // With power 3 and two tiles of one layer each, Thaws goes 3, 2, 1; the loop then stops and
    // the exchange below clears the last 1 and saves.
    for (; steps > 0 && !board.FrozenTiles().empty(); --steps) {
        TileData& tile = *ListExtensions::Random(board.FrozenTiles());
        tile.RemoveFreeze(1, kThawAnimationDelay);
        // Lowered together with the ice, so that no save can owe a step that has already been
        // taken.
        board.Pending.Thaws = steps - 1;
        Sparkle(tile);
        co_await Delay(kThawStep);
        // Done after the delay, so that tiles become playable only once the thaw has been seen.
        board.CheckInteractableTiles();
        _boardManager.SaveBoard();
    }
    // The ice ran out before the steps did.
    if (std::exchange(board.Pending.Thaws, 0) > 0)
        _boardManager.SaveBoard();
}

Task<> PowerUpsHandler::MatchBombTiles(TileList tiles) {
    const ScopedProcess blocker = _references.inputsHandler.Hold(kBombProcess);
    for (TileData* tile : tiles) {
        tile->SetFaceUp(true);
        // The triple may include tiles that are still covered, so they are opened up before they
        // go to the tank.
        tile->SetInteractable(true);
        tile->SetHighlighted(true);
        Sparkle(*tile);
    }
    co_await Delay(kBombReveal);

    // Saved with the moves into the tank.
    GetBoardData().Pending.BombTiles.clear();
    for (TileData* tile : tiles) {
        _boardManager.BoardView().StoreTile(*tile, true, false);
        tile->SetInteractable(true);
    }
    co_await Delay(kBombFlight);

    // The highlight lasts through the flight, and this second save records the tiles without it.
    for (TileData* tile : tiles)
        tile->SetHighlighted(false);
    _boardManager.SaveBoard();
}

TileList PowerUpsHandler::GetTilesForBombPowerUp() const {
    return BombTargets::AnyTriple(GetBoardData());
}

void PowerUpsHandler::Sparkle(const TileData& tile) const {
    // The sparkle is decoration: without effects, the power-up still does its work.
    if (_effects)
        _effects->Sparkle(_boardManager.BoardView().GetTilePosition(tile));
}

void PowerUpsHandler::ClearSelection() {
    _references.selectedTileIdVariable.SetValue(BoardManager::kNoTile);
}

} // namespace zolvane
