#pragma once

#include "board/model/BoardData.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "framework/config/PowerUpsData.h"
#include "framework/events/Events.h"
#include "framework/items/Resource.h"

#include <map>
#include <set>

namespace zolvane {

class AnalyticsHandler;
class BoardManager;
class Condition;
class GameplayManager;
class InputsHandler;
class PowerUpEffects;

/// The rules of the power-ups: their stocks, when each may be used, and what a use does. Paying is the buttons' job.
///
/// Every flow here ends with the board it began on, and holds its own input blocker.
class PowerUpsHandler : public Owner {
public:
    static constexpr const char* FireworkBlockerId = "use_firework_power_up";
    /// A full tank gives back so many tiles before the no-moves screen's shuffle, live or finished on restore.
    static constexpr int kShuffleUndos = 3;

    struct References {
        const IntVariable& playerLevelVariable;
        const BoolVariable& clearBarTutorialActiveVariable;
        BoardManager& boardManager;
        GameplayManager& gameplayManager;
        InputsHandler& inputsHandler;
        const AnalyticsHandler& analyticsHandler;
        IntVariable& selectedTileIdVariable;
        std::map<PowerUps, Resource*> resources;
        const Condition& conditionIsFirst;
        SimpleEvent& onSystemsInitializedEvent;
        SimpleEvent& onGameplayReadyEvent;
        const PowerUpsVariable_Configurable& powerUpsDataConfig;
    };

    explicit PowerUpsHandler(References references);

    void SetEffects(PowerUpEffects& effects);

    const PowerUpsData& Config() const { return _references.powerUpsDataConfig.Value(); }
    /// Null for a power-up that the record leaves out, which is logged once.
    const PowerUpsData::PowerUpData* GetData(PowerUps powerUp) const;
    BoardData& GetBoardData() const;

    Resource& GetResource(PowerUps powerUp) const { return *_references.resources.at(powerUp); }
    int GetPowerUpCount(PowerUps powerUp) const;
    bool IsPowerUpFree(PowerUps powerUp) const;

    /// Asking about the shuffle works out its layout, which the next shuffle applies, ice removed or not.
    bool CanUsePowerUp(PowerUps powerUp, bool inGameplay, bool removeIce);
    /// Counts a use that has been paid for, and carries it out.
    void UsePowerUp(PowerUps powerUp);
    void ResetShuffleData();
    /// Whether the next shuffle also removes the ice.
    bool ShuffleRemovesIce() const { return _nextShuffleRemoveIce; }

    /// Sends the last tile of the tank back to the board: by undo if a move is on record, or else the rightmost.
    void TakeBackTankTile();
    TileList GetTilesForBombPowerUp() const;

    /// Fires a rocket from each tile of a firework match. It is free, and counts as no use.
    Task<> UseFireworkPowerUp(TileList sourceTiles);

    /// Carries out in the model, at once, what a restored board was paid for and had not shown yet, as its flows
    /// would have done. Returns whether there was any.
    bool FinishPendingEffects();

    Signal<PowerUps> OnPowerUpUsedEvent;

private:
    // The rules: PowerUpsHandler.cpp
    void OnSystemsInitialized();
    void SetInitialValues();
    bool IsPlayerFreeToAct() const;
    bool PrepareShuffle(bool removeIce);
    bool HasHighlightOnBoard() const;
    TileData* FindTileToUndo() const;

    // The uses: PowerUpsHandlerFlows.cpp
    Task<> UseShufflePowerUp();
    void ScatterTiles() const;
    void UseHintPowerUp();
    void UseUndoPowerUp(bool byUser);
    void ReturnToBoard(const TileData& tile);
    void UseExtraSlotPowerUp();
    Task<> UseBombPowerUp();
    Task<> ThawTiles(int steps);
    Task<> MatchBombTiles(TileList tiles);
    void Sparkle(const TileData& tile) const;
    void ClearSelection();

    // What a restored board still owes: PowerUpsHandlerPending.cpp
    void FinishShuffle(bool removeIce);
    void TakeBackTankTileUnseen();
    void ThawUnseen(int steps);
    void MatchUnseen(const std::vector<int>& ids);
    void FireUnseen(int volleys);

    // The firework: PowerUpsHandlerFirework.cpp
    Task<> FireAtTargets(std::vector<Vec3> sources);
    Task<> AnimateFireworksForTiles(std::vector<Vec3> sources, TileList targetTiles);
    void HitTargets(const TileList& targetTiles);
    /// The volley has hit, or has found nothing to hit: the board owes one fewer.
    void SettleVolley();

    References _references;
    BoardManager& _boardManager;
    WeakRef<PowerUpEffects> _effects;

    std::optional<BoardData> _nextShuffleBoardData;
    bool _nextShuffleRemoveIce = false;
    Task<> _shuffle;
    Task<> _volley;
    mutable std::set<PowerUps> _reportedMissing;
};

} // namespace zolvane
