#pragma once

#include "board/levels/LevelEnums.h"
#include "board/model/MoveData.h"
#include "board/model/PendingEffects.h"
#include "board/model/TileSetData.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zolvane {

/// The plain fields of a `BoardData`: everything but its tiles.
struct BoardRecord {
    static constexpr int kTankSlots = 7;
    static constexpr int kTankSlotsWithExtra = 8;
    static constexpr int kPowerUpCount = 5;

    /// The level id, as decimal text.
    std::string Id;
    /// Of the level's seeded draws; negative for none.
    int Seed = -1;
    /// The player level that the board was started for.
    int Level = 0;
    zolvane::GameType GameType = zolvane::GameType::Progression;
    LevelDifficulty Difficulty = LevelDifficulty::VeryEasy;
    LevelObjective Objective = LevelObjective::unknown;
    std::string TutorialId;
    /// How many times this level was started.
    int Attempt = 0;
    int MaxTilesInTank = kTankSlots;
    std::string ProgressionId;
    int TilesScheme = 0;
    std::string TilesCollectionName;
    std::vector<TileSetData> TilesSets;
    std::vector<MoveData> Moves;
    /// The order in which generation played the board out.
    std::vector<MoveData> WinnableMoves;
    /// Width and height in tiles.
    Vec2 GridSize{0, 0};
    /// False only on a board that was never set up.
    bool GameStarted = false;
    /// The player left the level.
    bool GameCanceled = false;
    bool GameRestored = false;
    /// The win screen of this board has run.
    bool RewardsClaimed = false;
    bool ForceHighlightFreeTile = false;
    std::array<int, kPowerUpCount> PowerUpsUsage{};
    int StuckTotal = 0;
    /// In seconds.
    int TimeSpent = 0;
    /// Unix seconds, UTC.
    std::int64_t GameSaveTimestamp = 0;
    PendingEffects Pending;

    bool operator==(const BoardRecord&) const = default;
};

} // namespace zolvane
