/*
 * Measures how often boards are won and searches for seeds that fit a difficulty. The fixture is
 * itself the stage of the simulator: the simulator asks it for levels, it reads them with the
 * reader and deals them into board, and the simulator plays what LiveBoard returns. Work goes on
 * frame by frame, so a test starts a run, lets a number of frames pass and compares the log.
 * SeedSearch and SeedSurvey are tested without a stage.
 */
#include "SmallLibraryTest.h"
#include "board/levels/LevelsReader.h"
#include "board/simulator/GameResultSimulator.h"
#include "board/simulator/SeedSurvey.h"

namespace zolvane {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class SimulatorTest : public SmallLibraryTest, public ISimulatorStage {
protected:
    SimulatorTest() {
        Write("levels/specific.txt", "1|1,1|1;2|0;1;2|3|0;2;4;6");
        Write("levels/regular/3x3.txt", FlatLine("120001|10,11,12,13,14,15,16") + "\n" +
                                            FlatLine("120002|20,21,22,23,24,25,26") + "\n" +
                                            FlatLine("120003|-1,-1,-1,-1,-1,-1,-1"));
        Write("levels/frozen/3x3.txt", "5000001|1,2,3,4,5,6,7||0;2;4");
        TryLoadLevel("120001");
    }

    const BoardData& LiveBoard() const override { return board; }
    void InitializeBoard(const LevelData& level) override { board = Deal(level); }
    void LoadNextLevel() override { TryLoadLevel(reader.GetLevelId(board.Id, true)); }

    // An id that the reader has no level for leaves the board as it was.
    void TryLoadLevel(const std::string& id) override {
        if (const auto level = reader.GetLevelData(id, LevelData::kNoScheme, LevelDifficulty::VeryEasy))
            InitializeBoard(*level);
    }

    IntVariable playerLevel{"level"};
    LevelsProgressionVariable_Configurable progression{Assets()};
    TilesSchemesVariable_Configurable schemes{Assets()};
    EffectTilesParametersVariable_Configurable effectParameters{Assets()};
    // The reader is given the four variables above, so they have to be declared before it. It is
    // built before the constructor body writes the level files, which works because the levels are
    // looked up later.
    LevelsReader reader{{playerLevel, progression, schemes, effectParameters}, SmallAssets()};
    BoardData board;
    // Declared last, so it is destroyed first, while the reader and the board it works with still
    // exist.
    GameResultSimulator simulator{*this, reader};
};

TEST(SeedSearchTest, ChoosesTheHitOrElseTheNearestWinnableSeedWithItsOwnPercent) {
    const auto chosenOf = [](const std::vector<int>& percents) {
        SeedSearch search(LevelDifficulty::Hard, 4);
        // Asking for more percents than a case lists makes at throw, so the list also fixes when
        // the search must stop. The 22 hits the band for Hard and ends it after two offers.
        // Without a hit four offers are used up: 50 is chosen over 90 and 70, and 1 percent is
        // passed over as if it could not be won.
        for (int seed = 0; !search.IsDone(); ++seed)
            search.Offer({seed, percents.at(seed)});
        return std::pair(search.Chosen().seed, search.Chosen().percent);
    };
    EXPECT_EQ(chosenOf({31, 22}), std::pair(1, 22));
    EXPECT_EQ(chosenOf({90, 50, 1, 70}), std::pair(1, 50));
    EXPECT_EQ(chosenOf({0, 1, 0, 0}), std::pair(kNoSeed, 0));
}

TEST(SeedSurveyTest, BandsThatWereNeverHitTakeSpareSeedsByRank) {
    SeedSurvey survey;
    // Each seed is its percent plus 100. The seven places take five different seeds, with 196 and
    // 145 used again at the end, while 133 gets no place. Seed 100, with 0 percent, is missing
    // from the list, which begins at 11 percent.
    for (const int percent : {45, 12, 0, 96, 33, 40, 11})
        survey.Record({100 + percent, percent});
    EXPECT_THAT(survey.Report("7"), StartsWith("7|196,145,140,112,111,196,145,\nSeeds:\n\t111 \t(11%)\n\t112 \t(12%)"));

    SeedSurvey sparse;
    sparse.Record({5, 20});
    sparse.Record({6, 25});
    EXPECT_THAT(sparse.Report("7"), StartsWith("7|6,-1,6,5,6,-1,-1,\n"));
}

TEST_F(SimulatorTest, APrintedSeedsFieldCanBePastedIntoAFrozenAdventure) {
    const LevelData level =
        LevelOf(FlatLine("7000001|1,2,3,4,5,6,7,"), LevelDifficulty::Medium, LevelObjective::frozen_tiles);
    // Seven seeds are followed by a comma, so index 7 is the empty place after it and must read as
    // no seed.
    EXPECT_EQ(level.StoredSeed(7), kNoSeed);
}

TEST_F(SimulatorTest, MeasuresOneBoardAFrameAndListsTheSeedsThatMissTheBand) {
    // All boards here are won, which is what VeryEasy asks for, so this run logs nothing. The one
    // log entry comes from the run for Hard, with a line for each of its two boards.
    simulator.StartPrintSimulateActiveGameResults(2, 77, 5, false, false, LevelDifficulty::VeryEasy);
    RunFrames(3);
    simulator.StartPrintSimulateActiveGameResults(2, 77, 5, false, false, LevelDifficulty::Hard);
    EXPECT_EQ(simulator.Progress, 0);
    RunFrame();
    EXPECT_EQ(simulator.Progress, 1);
    RunFrame();
    EXPECT_FALSE(simulator.IsRunning());
    EXPECT_THAT(Logged(), ElementsAre(EndsWith("3x3 - 120001 (4 pairs)\t\t77\t\t100%\n\t\t77\t\t100%\n")));
}

TEST_F(SimulatorTest, GoesOnThroughTheLibraryUntilItIsStopped) {
    simulator.StartPrintSimulateActiveGameResults(1, 5, 5, true, true, LevelDifficulty::Unknown);
    RunFrame();
    simulator.StopSimulation();
    RunFrames(3);
    // Level 120002 has its seven seeds and is passed over, while 120003 has -1 in their place and
    // is measured. The frames after the stop add nothing.
    EXPECT_THAT(Logged(), ElementsAre(EndsWith("120001|5,-1,-1,-1,-1,-1,-1,\nSeeds:\n\t5 \t(100%)\n"),
                                      EndsWith("Skip Level 120002"), testing::HasSubstr("120003|5,")));

    TryLoadLevel("120001");
    simulator.StartPrintSimulateActiveGameResults(1, 5, 5, false, true, LevelDifficulty::Hard);
    RunFrames(2);
    // Seed 23 is the fourth one stored for 120002, so the next level is played with its own seed
    // for Hard and not with the 5 passed in.
    EXPECT_THAT(Logged().back(), EndsWith("120002 (4 pairs)\t\t23\t\t100%\n"));
}

TEST_F(SimulatorTest, SearchesEachIdAndPassesOverThoseItCannotUse) {
    // The blank before x is trimmed. Ids that cannot be used still count towards Progress, which
    // therefore reaches 3.
    simulator.StartFindGameSeedForDifficulty("120002, x,1", 5, LevelDifficulty::Hard, 3);
    RunFrames(10);
    EXPECT_EQ(simulator.Progress, 3);
    EXPECT_THAT(Logged(), ElementsAre(EndsWith("1/3: Finding seed for 120002 with difficulty Hard"),
                                      ContainsRegex("3x3 - 120002 \\(4 pairs\\)\t\t[0-9]+\t\t100%\n"),
                                      testing::HasSubstr("2/3"), EndsWith("There is no level \"x\""),
                                      testing::HasSubstr("3/3"), EndsWith("not a multiple of 3")));
}

TEST_F(SimulatorTest, TheResultLineNamesTheChosenSeedAndNotTheLastOneTried) {
    // Every board of this library is won every time, so no try hits the band and the first stays the nearest.
    std::vector<int> tried;
    simulator.StartFindGameSeedForDifficulty("120002", 5, LevelDifficulty::Hard, 3);
    // The body runs before the frame, so the first seed noted is that of the board shown before
    // any try. A seed that stays for several frames is noted once.
    for (int frame = 0; frame < 5; ++frame, RunFrame())
        if (tried.empty() || tried.back() != board.Seed)
            tried.push_back(board.Seed);
    ASSERT_EQ(tried.size(), 4u) << "the reviewed board, then the three tries";
    ASSERT_NE(tried[1], tried[3]);
    EXPECT_THAT(Logged().back(), EndsWith(fmt::format("\t\t{}\t\t100%\n", tried[1])));
}

TEST_F(SimulatorTest, GeneratesEveryDifficultyFromTheStartIndexAndANewRunEndsTheOld) {
    const Task<> old = simulator.GenerateAllSeedsForLevels(5, 1000, 0, LevelDifficulty::Hard, std::nullopt);
    // Start index 1 leaves out 120001, so the count reads 1/1. Unknown stands for all
    // difficulties, and with one try for each they take one frame apiece. Starting this run ends
    // the old one at once, before a frame has passed.
    const Task<> run = simulator.GenerateAllSeedsForLevels(5, 1, 1, LevelDifficulty::Unknown, "120001|\n120002|\n");
    EXPECT_FALSE(old.IsRunning());
    RunFrames(kDifficultyCount);
    EXPECT_FALSE(run.IsRunning());
    const std::vector<std::string> lines = Logged();
    ASSERT_EQ(lines.size(), 1 + 2 * kDifficultyCount);
    EXPECT_THAT(lines[lines.size() - 2], EndsWith("1/1: Finding seed for 120002 with difficulty MediumEasy2"));
}

TEST_F(SimulatorTest, ListsOnlyTheBoardsThatStartWithoutAHint) {
    simulator.FindUnsolvableLevels(12);
    RunFrames(70);
    EXPECT_THAT(Logged(), testing::IsEmpty());

    board = RowOf("AAA");
    simulator.PrintLevelWinnablePercent();
    simulator.PrintMovesToFinishLevel();
    EXPECT_THAT(Logged(), ElementsAre(EndsWith("100"), EndsWith("0 Dot 1"), EndsWith("1 Dot 1"), EndsWith("2 Dot 1")));

    // The text gives an id and no cells; the tiles come from the library, where ice covers them
    // and leaves no first hint.
    simulator.FindUnsolvableLevels("5000001|");
    RunFrames(30);
    EXPECT_THAT(Logged(), testing::Contains(EndsWith("5000001 \t 3 \t Medium")));
}

} // namespace
} // namespace zolvane
