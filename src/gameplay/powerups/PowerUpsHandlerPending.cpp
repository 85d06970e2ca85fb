// The part of PowerUpsHandler that finishes what a board was paid for when the game was closed in the middle of it.
#include "framework/util/ListExtensions.h"
#include "gameplay/GameplayLog.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/powerups/FireworkTargets.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zolvane {

bool PowerUpsHandler::FinishPendingEffects() {
    BoardData& board = GetBoardData();
    if (board.Pending.IsEmpty())
        return false;
    const PendingEffects pending = std::exchange(board.Pending, {});
    kGameplayLog.Info("Level {} was left with effects still to show: they are carried out at once", board.Id);
    if (pending.Shuffle)
        FinishShuffle(pending.ShuffleRemovesIce);
    ThawUnseen(pending.Thaws);
    MatchUnseen(pending.BombTiles);
    // The bomb's triple may have been of fireworks.
    FireUnseen(pending.Fireworks + std::exchange(board.Pending.Fireworks, 0));
    board.CheckInteractableTiles();
    _boardManager.SaveBoard();
    return true;
}

void PowerUpsHandler::FinishShuffle(bool removeIce) {
    BoardData& board = GetBoardData();
    if (board.IsTankFull())
        for (int undo = 0; undo < kShuffleUndos; ++undo)
            TakeBackTankTileUnseen();
    board.SetWinnableBoardData(board.GenerateWinnableBoard(false, removeIce), removeIce);
    board.ClearMoves();
    board.UsePowerUp(PowerUps::Shuffle);
    // The milestones the shuffle would have sent as it ran; its price was reported at the tap.
    _references.analyticsHandler.SendSummitryMilestone("use_powerup");
    _references.analyticsHandler.SendSummitryMilestone("use_shuffle");
}

void PowerUpsHandler::TakeBackTankTileUnseen() {
    BoardData& board = GetBoardData();
    TileData* tile = FindTileToUndo();
    if (tile)
        board.RemoveMove(tile->ID());
    else if (const TileList tank = board.TankTiles(); !tank.empty())
        tile = tank.back();
    if (!tile)
        return;
    board.MoveTileToBoard(*tile);
    board.UpdateTankTilePositions();
}

void PowerUpsHandler::ThawUnseen(int steps) {
    BoardData& board = GetBoardData();
    for (; steps > 0 && !board.FrozenTiles().empty(); --steps) {
        TileData& tile = *ListExtensions::Random(board.FrozenTiles());
        tile.SetFreezeValue(tile.FreezeValue() - 1);
        board.CheckInteractableTiles();
    }
}

void PowerUpsHandler::MatchUnseen(const std::vector<int>& ids) {
    // A tile of the triple that was in the tank already stays where it is.
    for (TileData* tile : GetBoardData().GetTiles(ids))
        if (tile->IsOnBoard())
            _boardManager.MoveTileToTankUnseen(*tile);
}

void PowerUpsHandler::FireUnseen(int volleys) {
    BoardData& board = GetBoardData();
    for (; volleys > 0; --volleys) {
        const TileList targets = FireworkTargets::Choose(board);
        if (targets.empty())
            return;
        if (TileData& first = *targets.front(); std::ranges::count(targets, &first) > 1) {
            first.SetFreezeValue(first.FreezeValue() - 1);
            board.CheckInteractableTiles();
        } else if (BoardData::CanMatchTiles(targets)) {
            _boardManager.MatchTilesUnseen(targets, true, true);
        }
    }
}

} // namespace zolvane
