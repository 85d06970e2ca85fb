/*
 * Turns a level line into a board in two steps: `Read` parses and configures the level, `Deal`
 * sets up the board from it.
 */
#include "board/design/Dealer.h"

#include <functional>

namespace zolvane::Dealer {

LevelData Read(const std::string& line, DealKind kind, const LevelLibrary* library) {
    LevelData level(line, kind.difficulty);
    level.ParseLevelData(kind.objective);
    level.InitializeConfigs(level.NaturalType(), LevelData::kNoScheme, "", kind.objective, "");
    // Without a library this step is skipped, and no bucket data is applied.
    if (library)
        level.InitializeEffectTiles(nullptr, nullptr, library->GetDataForBucket(level.Bucket));
    return level;
}

BoardData Deal(const LevelData& level) {
    const bool isAdventure = level.Objective != LevelObjective::unknown;
    BoardData board;
    board.Initialize(GameStartParameters(isAdventure ? GameType::Adventure : GameType::Progression, "designer"));
    board.Initialize(level);
    board.InitializeAdventureTiles(level);
    return board;
}

BoardData DealStrictly(LevelData level) {
    // The level was passed by value, so the caller's scheme keeps its special faces.
    std::erase_if(level.TilesInScheme, std::mem_fn(&TileDataSimplified::IsSpecialType));
    return Deal(level);
}

} // namespace zolvane::Dealer
