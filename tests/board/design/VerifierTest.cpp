/*
 * Checks the tools that judge a level library: the search for a win by legal taps, the filler of
 * missing seeds and the verifier that names faults. Small boards built by hand go straight to
 * LegalWinSearch. The other two read a library that the test writes to a temporary folder, so the
 * files must be in place before the library or verifier is built.
 */
#include "SmallLibraryTest.h"
#include "board/design/LegalWinSearch.h"
#include "board/design/LevelVerifier.h"
#include "board/design/SeedFiller.h"

namespace zolvane {
namespace {

class VerifierTest : public SmallLibraryTest {
protected:
    /// One pile, from the top down.
    static BoardData PileOf(std::string_view faces) {
        // The layer falls as the list grows: for three faces it is 3, 2, 1. Tile 0 is therefore on
        // top, and the last id is at the bottom.
        std::vector<Placed> placed;
        for (const char face : faces)
            placed.push_back({face, {0, 0, faces.size() - placed.size()}});
        return BoardOf(placed);
    }

    static BoardData WithIceOn(int tile, BoardData board) {
        board.GetTile(tile)->SetEffectType(TileEffect::Frozen);
        // The ice is added after the board was built, so which tiles can be tapped has to be
        // worked out again.
        board.CheckInteractableTiles();
        return board;
    }
};

TEST_F(VerifierTest, ALegalWinRespectsCoverTankAndIce) {
    EXPECT_TRUE(LegalWinSearch::CanWin(PileOf("ABCABCABC")));
    // The tank takes seven tiles. The first seven here are A, B, C, D, A, B, C, with no face three
    // times, so it fills up without a match.
    EXPECT_FALSE(LegalWinSearch::CanWin(PileOf("ABCDABCADBCD")));
    // Ice takes four matches, and only those made after it is uncovered count.
    EXPECT_TRUE(LegalWinSearch::CanWin(WithIceOn(0, RowOf("AAABBBCCCDDDEEE"))));
    // The frozen A waits for four matches, and B, C and D give three.
    EXPECT_FALSE(LegalWinSearch::CanWin(WithIceOn(0, RowOf("AAABBBCCCDDD"))));
    // Four matches are made, but all before the ice at the bottom is uncovered, so none of them
    // count.
    EXPECT_FALSE(LegalWinSearch::CanWin(WithIceOn(14, PileOf("BBBCCCDDDEEEAAA"))));
}

TEST_F(VerifierTest, FillerKeepsStoredSeedsAndLeavesHopelessSlotsOpen) {
    const LevelLibrary library(SmallAssets());
    const SeedFiller filler(library, 3);
    EXPECT_THAT(filler.Fill(FlatLine("120001|-1,777777,")),
                testing::MatchesRegex("120001\\|[0-9]+,777777(,[0-9]+){5}\\|\\|0;2;4;200;.*404"));
    EXPECT_THAT(filler.Fill(FlatLine("7000001|-1")), testing::ContainsRegex("^7000001\\|[0-9]+(,[0-9]+){11}\\|"));
    // Ice covers all nine tiles, so no try can win, and the empty seed field becomes seven times
    // -1.
    EXPECT_EQ(filler.Fill(FlatLine("5000001|")), FlatLine("5000001|-1,-1,-1,-1,-1,-1,-1"));
    EXPECT_THROW(filler.Fill("120001|-1||0;2"), LevelError);
}

TEST_F(VerifierTest, EveryKindOfFaultIsNamed) {
    // Tiles are two units wide, so cells 0 and 1 overlap, and 14 is the eighth tile in a row.
    // Level 2 puts a tile at y 6 with nothing below it. Level 5 lists the cells of level 4 in
    // another order, which still counts as the same layout.
    Write("levels/specific.txt", "1|||0;1;4\n2|||0;2|600\n3|||0;2;14\n4|||0;2;4\n5|||4;2;0\n");
    // The -1 is the third seed, the one that the Medium pairing of the daily challenge looks for.
    Write("levels/regular/3x3.txt", FlatLine("120001|1,1,-1"));
    Write("levels/frozen/3x3.txt", "5000001|1,1,1||0;2;6");
    Write("config/levels_progression.json", R"({"variation_id": "main", "after_onboarding": [
        {"type": "generated", "tile_scheme": 1, "levels": [120001, 120002], "buckets": [500], "difficulty": "Easy"},
        {"type": "generated", "tile_scheme": 99, "buckets": [12, 13], "difficulty": "VeryEasy"}]})");
    Write("config/daily_challenge.json", R"({"buckets": [12, 500], "difficulty": "Medium"})");
    Write("config/levels_progression_variations.json", R"({"data": [{"after_onboarding": [
        {"buckets": [12], "difficulty": "Easy", "objective": "target_tiles"},
        {"buckets": [12], "difficulty": "Easy", "objective": "collection_tiles", "collection_name": "pond"}]}]})");

    LevelVerifier verifier(SmallAssets());
    std::vector<std::string> problems = verifier.CheckLibrary();
    // Faults of the files come first and those of the pairings after them; the comparison below
    // depends on that order.
    for (const ServedLevels::Pairing& pairing : verifier.Pairings())
        std::ranges::move(verifier.CheckPairing(pairing, 1), std::back_inserter(problems));
    EXPECT_THAT(problems, testing::ElementsAreArray({
                              "Progression \"main\", level 1: there is no level 120002",
                              "Progression \"main\", level 2: bucket 13 has no levels",
                              "Level 1: the tile on x 0, y 0 of layer 0 overlaps another",
                              "Level 2: the tile on x 0, y 6 of layer 1 rests on nothing",
                              "Level 3: it is more than 7 tiles wide",
                              "Level 5: it has the layout of level 4",
                              "Level 120001 (VeryEasy, unknown): there is no tile scheme 99",
                              "Level 120001 (Medium, unknown): it has no seed",
                              "Level 5000001 (Medium, unknown): no win by legal taps was found",
                              "Level 120001 (Easy, target_tiles): it can start without an objective tile",
                          }));
}

} // namespace
} // namespace zolvane
