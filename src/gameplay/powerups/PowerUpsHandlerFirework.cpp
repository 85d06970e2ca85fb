// The part of PowerUpsHandler that follows a match of firework tiles.
#include "engine/core/Waits.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/powerups/FireworkTargets.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/powerups/effects/PowerUpEffects.h"

#include <algorithm>

namespace zolvane {

namespace {

/// The firework tiles shrink away.
constexpr Seconds kFuseTime = 300ms;
/// From the launch until the sparks have thinned enough to show what was hit.
constexpr Seconds kVolleyTime = 2160ms;
constexpr Seconds kAftermath = 300ms;

} // namespace

Task<> PowerUpsHandler::UseFireworkPowerUp(TileList sourceTiles) {
    co_await EndsWith(_boardManager.BoardScope());
    ScopedProcess blocker = _references.inputsHandler.Hold(FireworkBlockerId);
    ClearSelection();
    std::vector<Vec3> sources;
    for (const TileData* tile : sourceTiles)
        sources.push_back(_boardManager.BoardView().GetTilePosition(*tile));
    co_await Delay(kFuseTime);

    // Two volleys at once could share a target, and tiles that are being shuffled are not where they seem.
    co_await Until([this] { return !_volley.IsRunning() && !_shuffle.IsRunning(); });
    _volley = FireAtTargets(sources);
    co_await _volley;

    blocker.Release();
    _boardManager.OnFireworkUsedEvent.Invoke();
    _references.gameplayManager.CheckGameState(false);
    // It stood back while the rockets were in the air.
    if (!GetBoardData().GameFinished() && _boardManager.CanTakeAnyTile())
        _boardManager.TryAutoCompleteGame();
}

Task<> PowerUpsHandler::FireAtTargets(std::vector<Vec3> sources) {
    co_await EndsWith(_boardManager.BoardScope());
    const TileList targetTiles = FireworkTargets::Choose(GetBoardData());
    if (targetTiles.empty()) {
        SettleVolley();
        co_return;
    }
    co_await AnimateFireworksForTiles(sources, targetTiles);
    SettleVolley();
    HitTargets(targetTiles);
    co_await Delay(kAftermath);
}

void PowerUpsHandler::SettleVolley() {
    int& volleys = GetBoardData().Pending.Fireworks;
    volleys = std::max(volleys - 1, 0);
    // In the same save as the hit, which follows in this frame.
    _boardManager.SaveBoard();
}

Task<> PowerUpsHandler::AnimateFireworksForTiles(std::vector<Vec3> sources, TileList targetTiles) {
    const int layerAboveAll = GetBoardData().MaxLayer() + 1;
    std::vector<Vec3> targets;
    for (TileData* tile : targetTiles) {
        // Ice is hit where it lies: it is uncovered already, and it stays on the board.
        if (!tile->IsInteractable() && !tile->IsFrozen()) {
            tile->SetInteractable(true);
            tile->SetPosition(_boardManager.GetPositionByGridPosition({tile->X(), tile->Y(), layerAboveAll}), true, 0s);
        }
        targets.push_back(_boardManager.BoardView().GetTilePosition(*tile));
    }
    if (_effects)
        _effects->LaunchFireworks(sources, targets);
    co_await Delay(kVolleyTime);
}

void PowerUpsHandler::HitTargets(const TileList& targetTiles) {
    if (TileData& first = *targetTiles.front(); std::ranges::count(targetTiles, &first) > 1) {
        first.SetFreezeValue(std::max(first.FreezeValue() - 1, 0));
        GetBoardData().CheckInteractableTiles();
        _boardManager.SaveBoard();
        return;
    }
    // Auto-complete plays on while the rockets fly, and may have taken some.
    const TileList remaining = TileUtils::Where(targetTiles, &TileData::IsOnBoard);
    if (remaining.size() < targetTiles.size() || !_boardManager.TryMatchTiles(true, true, false, targetTiles))
        _boardManager.MoveTilesToBoard(TileUtils::IdsOf(remaining), true, false);
}

} // namespace zolvane
