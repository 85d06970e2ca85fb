#pragma once

#include "board/levels/LevelEnums.h"

#include <string>

namespace zolvane {

class BoardData;

/// What starts a level. What is left at its default is decided by the game flow.
struct GameStartParameters {
    GameStartParameters(GameType gameType, std::string source);
    /// Starts the board's level again.
    GameStartParameters(const BoardData& board, std::string source);

    GameType gameType;
    /// Where the start came from, for analytics.
    std::string source;
    int level = -1;
    std::string id;
    LevelDifficulty difficulty = LevelDifficulty::Unknown;
    LevelObjective objective = LevelObjective::unknown;
    std::string tilesCollectionName;
    std::string progressionId;
};

} // namespace zolvane
