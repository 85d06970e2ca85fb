// Any text is tried as a saved board and as a level line. It is either refused with that reader's own error, or gives
// a board that can be played and whose save reads back.
//
// Sources: src/board/config/TilesSchemes.cpp src/board/config/TilesCollectionsDefinition.cpp
// Sources: src/board/generation/*.cpp src/board/levels/LevelData.cpp src/board/levels/LevelLine.cpp
// Sources: src/board/model/*.cpp src/board/random/*.cpp src/board/saving/BoardInvariants.cpp
// Sources: src/board/saving/SavedBoard.cpp src/board/setup/*.cpp src/board/simulator/PlayOuts.cpp
// Sources: src/board/solver/*.cpp src/board/tiles/*.cpp src/framework/util/StringExtensions.cpp
// Sources: src/engine/storage/Archive.cpp src/engine/storage/Json*.cpp src/engine/core/Owner.cpp
// Sources: src/engine/core/Log.cpp src/engine/core/Diagnostics.cpp src/engine/core/Signal.cpp
// Sources: src/engine/core/Runtime.cpp src/engine/core/Clock.cpp src/engine/core/Random.cpp
// Sources: src/engine/core/Timeline.cpp
// Seeds: tests/board/fixtures assets/levels

#include "board/levels/LevelData.h"
#include "board/saving/SavedBoard.h"
#include "board/simulator/PlayOuts.h"
#include "board/tiles/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace zolvane {
namespace {

void Exercise(BoardData& board) {
    SavedBoard::Deserialize(SavedBoard::Serialize(board));
    PlayOuts::SimulateGameResult(board, false);
    board.SetWinnableBoardData(board.GenerateWinnableBoard(false, false), false);
    board.CheckInteractableTiles();
}

std::optional<BoardData> AsSave(std::string_view text) {
    try {
        return SavedBoard::Deserialize(text);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

/// The text's length stands in for the choices that the progression makes.
std::optional<BoardData> AsLine(std::string_view text) {
    try {
        const auto& difficulties = GameData::AllDifficulties;
        LevelData level(std::string(text.substr(0, text.find('\n'))), difficulties[text.size() % difficulties.size()]);
        level.ParseLevelData(LevelObjective::unknown);
        level.InitializeConfigs(level.NaturalType(), LevelData::kNoScheme);
        level.FrozenTilesCount = level.MemoryTilesCount = level.FireworkPairsCount = level.TargetPairsCount =
            level.FloatingItemsCount = static_cast<int>(text.size() % 5);
        level.MemoryTilesWeights = {2, 1};
        BoardData board;
        board.Initialize(level, {{TileType::DailyChallenge, 1}});
        return board;
    } catch (const LevelError&) {
        return std::nullopt;
    }
}

} // namespace
} // namespace zolvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zolvane;
    const LogOutput log(LogOutput::Console::Off);
    const RandomSource random(1);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto read : {AsSave, AsLine})
        if (std::optional<BoardData> board = read(text))
            Exercise(*board);
    return 0;
}
