/*
 * Turns a level line into a board in two stages: the line is parsed and configured as a level,
 * then the board is initialized from that level.
 */
#include "Dealer.h"

#include "board/levels/LevelData.h"

namespace zolvane {

Dealer::Dealer(const DealOptions& options) : _options(options) {
    // Built once here if it is needed, and reused by each Deal.
    if (options.bucketEffects)
        _library.emplace();
}

BoardData Dealer::Deal(const std::string& line) const {
    const LevelObjective objective = _options.objective.value_or(LevelObjective::unknown);
    LevelData level(line, _options.difficulty);
    level.ParseLevelData(objective);
    level.InitializeConfigs(level.NaturalType(), LevelData::kNoScheme, "", objective, "");
    if (_library)
        level.InitializeEffectTiles(nullptr, nullptr, _library->GetDataForBucket(level.Bucket));

    BoardData board;
    board.Initialize(GameStartParameters(_options.objective ? GameType::Adventure : GameType::Progression, "designer"));
    board.Initialize(level);
    board.InitializeAdventureTiles(level);
    return board;
}

} // namespace zolvane
