/*
 * Gives board tests a shared fixture that turns short texts into boards and ids into moves.
 * BoardOf and RowOf lay out tiles by hand, while LevelOf and Deal go through level parsing and
 * dealing. Tap then plays tiles on either kind of board.
 */
#pragma once

#include "board/levels/LevelData.h"
#include "board/levels/LevelLine.h"
#include "board/model/BoardData.h"
#include "support/Files.h"
#include "support/FrameworkTest.h"

namespace zolvane {

using Ids = std::vector<int>;
using TileUtils::IdsOf;

class BoardTest : public FrameworkTest {
protected:
    struct Placed {
        /// Letters stand for different dots.
        char face;
        Vec3Int cell;
    };

    // Ids follow the order of placing and 'A' becomes value 1, so a 'B' listed second is tile 1
    // with value 2. The check for interactable tiles comes last because it needs them all in
    // place.
    static BoardData BoardOf(const std::vector<Placed>& placed) {
        std::vector<TileData> tiles;
        for (const auto& [face, cell] : placed)
            tiles.emplace_back(static_cast<int>(tiles.size()), TileType::Dot, face - 'A' + 1).Initialize(cell);
        BoardData board;
        board.Reset();
        board.GridSize = {10, 10};
        board.ReplaceTiles(std::move(tiles));
        board.CheckInteractableTiles();
        return board;
    }

    /// Free tiles side by side.
    static BoardData RowOf(std::string_view faces) {
        std::vector<Placed> placed;
        // A tile is two cells wide, so "AAA" stands at x 0, 2 and 4, touching without overlap.
        for (const char face : faces)
            placed.push_back({face, {2 * placed.size(), 0, 0}});
        return BoardOf(placed);
    }

    // Plays the ids in the order given and does not check that a tile is free, so the caller must
    // pick a playable order.
    static void Tap(BoardData& board, const Ids& ids) {
        for (TileData* tile : board.GetTiles(ids)) {
            board.SimulateMoveTileToTank(*tile, true);
            board.MoveTileToTank(*tile, true);
            board.AddMove(*tile);
        }
    }

    // Parsing comes before the configs, and a line that cannot be parsed throws LevelError from
    // here.
    static LevelData LevelOf(std::string line, LevelDifficulty difficulty = LevelDifficulty::Easy,
                             LevelObjective objective = LevelObjective::unknown) {
        LevelData level(std::move(line), difficulty);
        level.ParseLevelData(objective);
        level.InitializeConfigs(level.NaturalType(), LevelData::kNoScheme, "", objective, "");
        return level;
    }

    static std::vector<std::string> FixtureLines(const std::string& name) {
        return LevelLine::LinesOf(ReadFile(FixturePath("board/fixtures/" + name)));
    }

    /// 144 tiles in six mirrored layers.
    static LevelData LargeLevel() { return LevelOf(FixtureLines("large_level.txt").at(0)); }

    static BoardData Deal(const LevelData& level, GameType gameType = GameType::Progression,
                          const std::vector<TileDataSimplified>& forcedFaces = {}) {
        BoardData board;
        board.Initialize(GameStartParameters(gameType, "test"));
        board.Initialize(level, forcedFaces);
        return board;
    }

    /// Whether every key has whole triples, without which a board cannot be cleared.
    static bool HasWholeTriples(const TileList& tiles) {
        return std::ranges::all_of(TileUtils::GroupByMatchKey(tiles),
                                   [](const TileList& group) { return group.size() % kMatchSize == 0; });
    }
};

} // namespace zolvane
