/*
 * Checks the way from a text line to a playable level: parsing and its refusals, the choice of
 * seed, lookup by id and bucket, and the progression's fallbacks. Most reader tests run on a
 * handful of lines written to a temporary folder, while the last one plays through the shipped
 * assets. The fixture's variables feed the reader, so a test steers it by setting their values.
 */
#include "BoardTest.h"
#include "board/config/TilesCollectionsDefinition.h"
#include "board/config/TilesCollectionsProgression.h"
#include "board/levels/LevelsReader.h"
#include "board/simulator/PlayOuts.h"

namespace zolvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class LevelsTest : public BoardTest {
protected:
    // The reader is tied to the fixture's variables and sees values set after it was made, so one
    // reader can serve many progressions.
    LevelsReader ReaderOf(const Assets& assets) const {
        return LevelsReader({playerLevel, progression, schemes, effectParameters}, assets);
    }

    // The odd lines are deliberate cases. 1200011 begins with the id 120001 without being it, "x"
    // is no level, and specific level 2 has two cells, too few for a triple. Bucket 13 has an
    // entry but no file for its 9 by 9 grid.
    LevelsReader SmallReader() const {
        std::filesystem::create_directories(_folder.Path() / "levels/regular");
        WriteFile(_folder.Path() / "levels/buckets.json",
                  R"([{"Id": 12, "GridSize": {"x": 3, "y": 1}, "FrozenTiles": 2},
            {"Id": 13, "GridSize": {"x": 9, "y": 9}}, {"Id": 96, "GridSize": {"x": 3, "y": 1}}])");
        WriteFile(_folder.Path() / "levels/specific.txt", "1|1,1,1||0;2;4\n2|1,1,1||0;2\n");
        WriteFile(_folder.Path() / "levels/regular/3x1.txt",
                  "1200011|1||0;2;4\r\n\r\n120001|1||0;2;4\r\nx\r\n960001|1||0;2;4\r\n");
        return ReaderOf(Assets(_folder.Path()));
    }

    IntVariable playerLevel{"level"};
    LevelsProgressionVariable_Configurable progression{Assets()};
    TilesSchemesVariable_Configurable schemes{Assets()};
    EffectTilesParametersVariable_Configurable effectParameters{Assets()};

private:
    TempDir _folder;
};

TEST_F(LevelsTest, BadLinesAreRefusedWithTheLevelAndTheReason) {
    // Maps a bad line to a part of its expected message. Three cells have indexes 0 to 2, so a
    // group naming 3 or -1 is out of range, and four cells are no multiple of 3.
    const std::map<std::string, std::string> reasons{
        {"77", "no cells"},
        {"77|1,1||", "no cells"},
        {"77|1,1||0;2;4;6", "multiple of 3"},
        {"77|1,1|1|0;1;3|0;2;4", "out of range"},
        {"77|1,1|1|0;1;-1|0;2;4", "out of range"},
        {"77|1,1||0;2;100002", "two tiles"},
        {"77|1,x||0;2;4", "seed"},
        {"77|1,1|1;2;3|0", "fewer groups"},
        {"77x0001|1,1||0;2;4", "bucket"},
    };
    for (const auto& each : reasons)
        EXPECT_THAT([&] { LevelOf(each.first); },
                    testing::ThrowsMessage<LevelError>(AllOf(HasSubstr("Level 77"), HasSubstr(each.second))));
}

// Medium takes the third seed of the line, and VeryEasy with the frozen_tiles objective takes the
// sixth.
TEST_F(LevelsTest, TheSeedFollowsDifficultyAndObjectiveOrIsDrawn) {
    const std::string line = "5000001|100000,-1,100002,3,4,100005||0;2;4";
    EXPECT_EQ(LevelOf(line, LevelDifficulty::Medium).Seed, 100002);
    EXPECT_EQ(LevelOf(line, LevelDifficulty::VeryEasy, LevelObjective::frozen_tiles).Seed, 100005);
    // Drawn seeds lie from 0 to 99998, so they cannot be mistaken for the line's 100002 or 100005.
    for (const LevelDifficulty drawn : {LevelDifficulty::Easy, LevelDifficulty::MediumEasy2, LevelDifficulty::Unknown})
        EXPECT_THAT(LevelOf(line, drawn).Seed, AllOf(testing::Ge(0), testing::Lt(99999)));
    // The bucket is the id without its last four digits: 5000001 gives 500.
    EXPECT_EQ(LevelOf(line).Bucket, 500);
}

TEST_F(LevelsTest, NamesAndCatalogueNumbersHaveTheirDefaults) {
    // Spaces around and inside the name do not matter. An empty name and an unknown one have
    // different defaults, and for an unknown one the two parsers differ as well.
    EXPECT_EQ(GameData::ParseLevelDifficulty(" Very Hard "), LevelDifficulty::VeryHard);
    EXPECT_EQ(GameData::ParseLevelDifficulty(""), LevelDifficulty::Medium);
    EXPECT_EQ(GameData::ParseLevelDifficulty("brutal"), LevelDifficulty::VeryEasy);
    EXPECT_EQ(GameData::ParseDifficultyLabel("brutal"), LevelDifficulty::Unknown);
    EXPECT_EQ(GameData::ParseLevelType("Generated"), LevelType::Specific);
    EXPECT_EQ(GameData::GetTileDataById(31), (TileDataSimplified{TileType::Wind, 4}));
    EXPECT_EQ(GameData::GetTileDataById(43), (TileDataSimplified{TileType::Dot, 1}));
}

TEST_F(LevelsTest, ReaderFindsLinesByTheirWholeIdAndBrowsesInARing) {
    const LevelsReader reader = SmallReader();
    // 1200011 stays out because without its last four digits it belongs to bucket 120, not 12.
    EXPECT_EQ(reader.GetLevelsInBucket(12), std::vector<std::string>{"120001|1||0;2;4"});
    EXPECT_EQ(reader.GetLevelData("120001", -1, LevelDifficulty::Easy)->FrozenTilesCount, 2);
    EXPECT_FALSE(reader.GetLevelData("120002", -1, LevelDifficulty::Easy));
    // The ring runs 1, 2, 120001, 960001 and back to 1, with the specific levels ahead of those
    // from buckets.
    EXPECT_EQ(reader.GetLevelId("2", true), "120001");
    EXPECT_EQ(reader.GetLevelId("960001", true), "1");
    EXPECT_EQ(reader.GetLevelId("1", false), "960001");
}

TEST_F(LevelsTest, ProgressionFallsBackUntilItHasAPlayableLine) {
    const LevelsReader reader = SmallReader();
    // Level 1 is served as it is. Level 2 is refused for its two cells, so bucket 12 steps in.
    // Level 5 does not exist and bucket 13 has no lines, bucket 14 is not defined, and the last
    // progression is empty; these three end at bucket 96.
    const std::map<std::string, std::string> served{
        {R"([{"levels": [1], "buckets": [12]}])", "1"},
        {R"([{"levels": [2], "buckets": [12]}])", "120001"},
        {R"([{"levels": [5], "buckets": [13]}])", "960001"},
        {R"([{"buckets": [14]}])", "960001"},
        {"[]", "960001"},
    };
    for (const auto& [entries, id] : served) {
        progression.SetValue(FromJson<LevelsProgressionData>(R"({"after_onboarding": )" + entries + "}"));
        EXPECT_EQ(reader.GetCurrentLevelData("").value().Id, id) << entries;
    }
    // An id passed in goes before the progression, which is still the empty one or another from
    // the loop.
    EXPECT_EQ(reader.GetCurrentLevelData("120001").value().Id, "120001");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Level 2: its 2 cells")));
}

TEST_F(LevelsTest, AdventureLevelsTakeTheirEffectsFromTheAdventure) {
    struct Adventures : IAdventureLevels {
        LevelData::ProgressionData entry{.effect_tiles = {.memory = {4, 4}, .firework = {3}}};

        const LevelData::ProgressionData* GetProgressionData(std::string_view id, int level) const override {
            // Answers for one adventure and one level, so the counts below can come from here just
            // when the reader asks with the board's own ProgressionId and Level.
            return id == "river" && level == 3 ? &entry : nullptr;
        }
    } adventures;
    LevelsReader reader = SmallReader();
    reader.SetAdventures(adventures);
    BoardData board;
    board.Id = "960001";
    board.ProgressionId = "river";
    board.Level = 3;
    board.Objective = LevelObjective::memory_tiles;

    const LevelData level = reader.GetLevelData(board).value();
    EXPECT_EQ(level.MemoryTilesCount, 4);
    // The entry also lists a firework pair count of 3, but the objective is memory_tiles, so that
    // count must not be used.
    EXPECT_EQ(level.FireworkPairsCount, 0);
    EXPECT_EQ(level.Objective, LevelObjective::memory_tiles);
}

TEST_F(LevelsTest, ShippedProgressionServesWinnableLevelsWithoutFallingBack) {
    const LevelsReader reader = ReaderOf(Assets());
    const TilesCollectionsDefinitionVariable_Configurable collections{Assets()};
    const TilesCollectionsProgressionVariable_Configurable brackets{Assets()};
    for (const auto& bracket : brackets->progression)
        EXPECT_FALSE(collections->GetUsedTileSetsIds(bracket.tiles_collection_name).empty());

    const auto entries = std::ssize(progression->onboarding) + std::ssize(progression->after_onboarding);
    // Counts levels won from 0, so the loop passes through the onboarding entries and then those
    // after it.
    for (int won = 0; won < entries; ++won) {
        playerLevel.SetValue(won);
        const BoardData board = Deal(reader.GetCurrentLevelData("").value());
        // A single play-out may lose by its choices, so one win within 500 is enough. The counter
        // reaches 0 when all 500 have failed.
        int tries = 500;
        while (tries > 0 && !PlayOuts::SimulateGameResult(board, false).GameFinished())
            --tries;
        EXPECT_GT(tries, 0) << board.Id;
    }
    // A fallback would still serve a winnable board, so the loop alone could not reveal one; the
    // log has to be checked too.
    EXPECT_THAT(Logged(LogSeverity::Warning), testing::IsEmpty());
}

} // namespace
} // namespace zolvane
