/*
 * Pins down what seeds, weights and shuffles produce. Recorded deals and samples guard the exact
 * output of seeded generation, weighted picks are checked by frequency over thousands of draws,
 * and shuffles are checked for what they must leave in place.
 */
#include "BoardTest.h"
#include "board/random/ZolvaneExtensions.h"
#include "board/tiles/GameData.h"
#include "engine/storage/Record.h"

#include <climits>

namespace zolvane {
namespace {

using GenerationTest = BoardTest;

// One line of deals.jsonl; Fields ties the members to their JSON keys.
struct ExpectedDeal {
    std::string id;
    std::string difficulty;
    std::vector<std::array<int, 3>> cells;
    Ids moves;

    void Fields(Archive& archive) {
        archive.Field("id", id);
        archive.Field("difficulty", difficulty);
        archive.Field("cells", cells);
        archive.Field("moves", moves);
    }
};

// Copies the coordinates in list order, so the result is a snapshot that later moves of the tiles
// do not change.
std::vector<std::array<int, 3>> CellsOf(const TileList& tiles) {
    std::vector<std::array<int, 3>> cells;
    for (const TileData* tile : tiles)
        cells.push_back({tile->X(), tile->Y(), tile->Layer()});
    return cells;
}

// If this fails, every stored seed has changed its meaning.
TEST_F(GenerationTest, SeedsGiveTheRecordedBoards) {
    const std::vector<std::string> lines = FixtureLines("lines.txt");
    const std::vector<std::string> deals = FixtureLines("deals.jsonl");
    ASSERT_EQ(deals.size(), 98u);
    for (const std::string& text : deals) {
        const auto expected = FromJson<ExpectedDeal>(text);
        SCOPED_TRACE(expected.id + " " + expected.difficulty);
        // The result of find is dereferenced directly, so each id in deals.jsonl must also stand
        // in lines.txt.
        const std::string& line = *std::ranges::find(lines, expected.id, LevelLine::GetId);
        const BoardData board = Deal(LevelOf(line, GameData::ParseLevelDifficulty(expected.difficulty)));

        Ids moves;
        // The order of the winnable moves is compared too, not just the cells.
        for (const MoveData& move : board.WinnableMoves)
            moves.push_back(move.ID);
        EXPECT_EQ(CellsOf(board.Tiles()), expected.cells);
        EXPECT_EQ(moves, expected.moves);
        EXPECT_TRUE(HasWholeTriples(board.Tiles()));
    }
}

TEST_F(GenerationTest, SeededRandomGivesTheRecordedSamples) {
    // Seeds 1 and -1 share their samples because the sign of a seed does not count.
    const std::map<int, std::array<int, 3>> samples{
        {0, {1559595546, 1755192844, 1649316166}},        {1, {534011718, 237820880, 1002897798}},
        {-1, {534011718, 237820880, 1002897798}},         {887908855, {581821030, 1282902926, 111076042}},
        {1552180052, {151285790, 1988639685, 375577928}}, {-1860478759, {2016543767, 727514659, 1820334010}},
    };
    for (const auto& [seed, expected] : samples) {
        SeededRandom random(seed);
        // Braces evaluate their elements from left to right, so the samples are compared in the
        // order drawn.
        EXPECT_EQ((std::array{random.Sample(), random.Sample(), random.Sample()}), expected) << seed;
    }
    EXPECT_EQ(SeededRandom(42).Next(0, 100), 66);
    // INT_MIN has no positive counterpart in an int, so it gives the samples of INT_MAX.
    EXPECT_EQ(SeededRandom(INT_MIN).Sample(), SeededRandom(INT_MAX).Sample());
}

TEST_F(GenerationTest, WeightedPickFavoursTheFirstEntryByOne) {
    // Weights 0, 0 and 3 with one extra for the first entry make shares of 1, 0 and 3 out of 4.
    // Over 4000 picks the first is due about 1000, the second none.
    const std::vector<TileDataSimplified> faces{{TileType::Dot, 1, 0}, {TileType::Dot, 2, 0}, {TileType::Dot, 3, 3}};
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[ZolvaneExtensions::RandomByWeight(faces)->Value];
    EXPECT_NEAR(picks[1], 1000, 120);
    EXPECT_EQ(picks[2], 0);
    EXPECT_EQ(ZolvaneExtensions::RandomByWeight({}), nullptr);
}

// The weights are left out here, so each of the three faces is due about 1000 of the 3000 picks.
TEST_F(GenerationTest, WeightedPickOverNoWeightAtAllIsUniform) {
    const std::vector<TileDataSimplified> faces{{TileType::Dot, 1}, {TileType::Wind, 2}, {TileType::Season, 3}};
    std::map<int, int> picks;
    for (int i = 0; i < 3000; ++i)
        ++picks[ZolvaneExtensions::RandomByWeight(faces)->Value];
    for (const int value : {1, 2, 3})
        EXPECT_NEAR(picks[value], 1000, 120) << value;
}

TEST_F(GenerationTest, ShuffleMovesOnlyUnfrozenBoardTilesAndKeepsTheirAddresses) {
    LevelData level = LargeLevel();
    level.FrozenTilesCount = 4;
    BoardData board = Deal(level);
    // Puts one tile in the tank, which together with the four frozen ones makes the five that must
    // stay put.
    Tap(board, {TileUtils::Where(board.Tiles(), &TileData::IsInteractable).front()->ID()});
    const TileList tiles = board.Tiles();
    const TileList fixed = TileUtils::Where(tiles, [](const TileData& t) { return t.IsFrozen() || t.IsInTank(); });
    const auto before = CellsOf(tiles);
    const auto fixedBefore = CellsOf(fixed);

    // Generating returns a layout and leaves the board alone; the tiles move when
    // SetWinnableBoardData applies it. The shuffle rearranges tiles among the same cells, hence
    // the permutation check.
    const std::optional<BoardData> layout = board.GenerateWinnableBoard(false, true);
    EXPECT_EQ(CellsOf(tiles), before);
    board.SetWinnableBoardData(layout, true);

    EXPECT_EQ(board.Tiles(), tiles);
    EXPECT_NE(CellsOf(tiles), before);
    EXPECT_TRUE(std::ranges::is_permutation(CellsOf(tiles), before));
    EXPECT_EQ(fixed.size(), 5u);
    EXPECT_EQ(CellsOf(fixed), fixedBefore);
    EXPECT_TRUE(std::ranges::none_of(tiles, &TileData::IsFrozen));
}

TEST_F(GenerationTest, ShuffleGivesUpWhenOnlyIceIsLeft) {
    const BoardData board = RowOf("AAA");
    for (TileData* tile : board.Tiles())
        tile->SetEffectType(TileEffect::Frozen);
    // The calls differ in the second argument alone. With false, three frozen tiles leave nothing
    // to shuffle and no layout comes back; with true, one is found.
    EXPECT_FALSE(board.GenerateWinnableBoard(false, false));
    EXPECT_TRUE(board.GenerateWinnableBoard(false, true));
}

} // namespace
} // namespace zolvane
