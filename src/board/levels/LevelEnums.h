#pragma once

#include "framework/config/GameType.h"
#include "framework/config/PowerUps.h"

namespace zolvane {

// Saved boards hold these as numbers, so the values never change.

/// Also the index of a difficulty's seed in a level line.
enum class LevelDifficulty {
    Unknown = -1,
    VeryEasy = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    VeryHard = 4,
    MediumEasy1 = 5,
    MediumEasy2 = 6,
};

/// Without `Unknown`.
inline constexpr int kDifficultyCount = 7;

/// Spelled as remote configuration and analytics spell them.
enum class LevelObjective {
    unknown = 0,
    memory_tiles = 1,
    frozen_tiles = 2,
    firework_tiles = 3,
    collection_tiles = 4,
    floating_items = 5,
    target_tiles = 6,
};

enum class LevelType { Specific = 0, Generated = 1 };

} // namespace zolvane
