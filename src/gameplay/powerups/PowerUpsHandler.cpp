/*
 * Decides when each power-up may be used, fills the starting stocks and starts the flow that a
 * paid use calls for. CanUsePowerUp is the question and UsePowerUp the act; the second repeats
 * none of the checks, so callers must ask first. The two share the cached shuffle layout: asking
 * computes it, the shuffle flow applies and drops it, and a completed move or the end of the board
 * drops it too, because it fits only the position it was made from.
 */
#include "gameplay/powerups/PowerUpsHandler.h"

#include "engine/core/Waits.h"
#include "framework/conditions/Condition.h"
#include "gameplay/GameplayLog.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/powerups/effects/PowerUpEffects.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <ranges>

namespace zolvane {

PowerUpsHandler::PowerUpsHandler(References references)
    : _references(std::move(references)), _boardManager(_references.boardManager) {
    _boardManager.peers.powerUps = this;
    _references.onSystemsInitializedEvent.Subscribe(this, &PowerUpsHandler::OnSystemsInitialized);
    _references.onGameplayReadyEvent.Subscribe(this, &PowerUpsHandler::ResetShuffleData);
    _boardManager.OnMoveCompletedEvent.Subscribe(this, &PowerUpsHandler::ResetShuffleData);
    // A layout names its tiles by id, so on any other board it would stack them on each other.
    _boardManager.OnBoardEnded.Subscribe(this, &PowerUpsHandler::ResetShuffleData);
}

// The effects arrive after construction and are held weakly, so the flows test the reference
// before they draw anything.
void PowerUpsHandler::SetEffects(PowerUpEffects& effects) {
    _effects = &effects;
    _boardManager.OnBoardEnded.Subscribe(&effects, &PowerUpEffects::Clear);
}

void PowerUpsHandler::OnSystemsInitialized() {
    CallNextFrame(*this, [this] { SetInitialValues(); });
}

void PowerUpsHandler::SetInitialValues() {
    // A first run that was closed on the loading screen never got this far.
    const bool missedThem =
        _references.playerLevelVariable.Value() == 0 &&
        std::ranges::all_of(kPowerUps, [this](PowerUps each) { return GetPowerUpCount(each) == 0; });
    // Level 0 with every stock at zero counts as never filled. At level 3 the same zeros mean the
    // stocks were spent, and they are left alone unless this is the first run.
    if (!_references.conditionIsFirst.IsValid() && !missedThem)
        return;
    for (const auto& [powerUp, resource] : _references.resources) {
        const PowerUpsData::PowerUpData* data = GetData(powerUp);
        // A power-up without a record starts at 0, and a negative count in the record is raised to
        // 0.
        resource->SetValue(data ? std::max(data->initial_count, 0) : 0);
    }
}

const PowerUpsData::PowerUpData* PowerUpsHandler::GetData(PowerUps powerUp) const {
    const PowerUpsData::PowerUpData* data = Config().Get(powerUp);
    // The insertion succeeds only the first time a power-up is found missing, which keeps repeated
    // queries from filling the log.
    if (!data && _reportedMissing.insert(powerUp).second)
        kGameplayLog.Error("The record \"{}\" has no entry for \"{}\", so that power-up is not offered",
                           PowerUpsData::kRemoteKey, KeyOf(powerUp));
    return data;
}

BoardData& PowerUpsHandler::GetBoardData() const {
    return _boardManager.GetBoardData();
}

int PowerUpsHandler::GetPowerUpCount(PowerUps powerUp) const {
    // The lookup is guarded because GetResource throws for a power-up that has no resource.
    return _references.resources.contains(powerUp) ? GetResource(powerUp).Value() : 0;
}

bool PowerUpsHandler::IsPowerUpFree(PowerUps powerUp) const {
    const PowerUpsData::PowerUpData* data = GetData(powerUp);
    // With an unlock level of 5, a player at level 4 uses it for free and a player at level 5
    // pays. Without a record it is not free.
    return data && _references.playerLevelVariable.Value() < data->unlock_level;
}

bool PowerUpsHandler::CanUsePowerUp(PowerUps powerUp, bool inGameplay, bool removeIce) {
    const BoardData& board = GetBoardData();
    // Passing false for inGameplay skips the second test, so a popup can offer a power-up while
    // the tank is full or input is blocked.
    if (!board.HasAnyTileOnBoard() || (inGameplay && !IsPlayerFreeToAct()))
        return false;
    switch (powerUp) {
    case PowerUps::Shuffle:
        return PrepareShuffle(removeIce);
    case PowerUps::Hint:
        return !HasHighlightOnBoard() && !board.IsTankFull();
    case PowerUps::Undo:
        return FindTileToUndo() != nullptr;
    case PowerUps::Bomb:
        // Ice is thawed where it lies and needs no room, so the tank has to have space only when
        // the bomb would match a triple instead.
        return (!board.FrozenTiles().empty() || _boardManager.BoardView().CanTankStoreTiles()) &&
               !HasHighlightOnBoard();
    case PowerUps::Extra_Slot:
        return board.MaxTilesInTank < BoardData::kTankSlotsWithExtra;
    }
    return true;
}

bool PowerUpsHandler::IsPlayerFreeToAct() const {
    const BoardData& board = GetBoardData();
    return !_references.inputsHandler.GameplayBlocked() && !board.IsTankFull() && !board.HasAnyTileToForceClick() &&
           !_references.clearBarTutorialActiveVariable.Value();
}

bool PowerUpsHandler::PrepareShuffle(bool removeIce) {
    // A cached layout is kept whatever removeIce says now, and the stored flag stays that of the
    // call that made it. If no layout was found, nothing is cached and the next call searches
    // again.
    if (!_nextShuffleBoardData) {
        _nextShuffleBoardData = GetBoardData().GenerateWinnableBoard(false, removeIce);
        _nextShuffleRemoveIce = removeIce;
    }
    return _nextShuffleBoardData.has_value();
}

void PowerUpsHandler::ResetShuffleData() {
    _nextShuffleBoardData.reset();
    _nextShuffleRemoveIce = false;
}

bool PowerUpsHandler::HasHighlightOnBoard() const {
    return std::ranges::any_of(GetBoardData().BoardTiles(), &TileData::IsHighlighted);
}

TileData* PowerUpsHandler::FindTileToUndo() const {
    const BoardData& board = GetBoardData();
    // Newest first, passing over moves whose tile is gone, has left the tank or was part of a
    // composite move. If tiles 7, 9 and 12 were taken in that order and 12 has been matched since,
    // 9 is the answer.
    for (const MoveData& move : board.Moves | std::views::reverse)
        if (TileData* tile = board.GetTile(move.ID); tile && !move.IsComposite() && tile->IsInTank())
            return tile;
    return nullptr;
}

void PowerUpsHandler::UsePowerUp(PowerUps powerUp) {
    GetBoardData().UsePowerUp(powerUp);
    OnPowerUpUsedEvent.Invoke(powerUp);
    _references.analyticsHandler.SendSummitryMilestone("use_powerup");
    // The flows change the model, or note in Pending what is still owed, before their first delay,
    // so the save at the end already covers an animation that is cut short.
    switch (powerUp) {
    case PowerUps::Shuffle:
        // Kept so that a firework can wait until the shuffle is over before it chooses its
        // targets.
        _shuffle = UseShufflePowerUp();
        break;
    case PowerUps::Hint:
        UseHintPowerUp();
        break;
    case PowerUps::Undo:
        UseUndoPowerUp(true);
        break;
    case PowerUps::Bomb:
        UseBombPowerUp();
        break;
    case PowerUps::Extra_Slot:
        UseExtraSlotPowerUp();
        break;
    }
    // What was bought is saved together with its price.
    _boardManager.SaveBoard();
}

} // namespace zolvane
