/*
 * Follows a level from its deal to a win, a stuck tank, a restart or a relaunch, and checks that
 * each outcome is counted once and that no flow leaks into the next board. The fixture enters a
 * plain level, and tests that need known faces deal their own. They then interrupt the level at
 * chosen moments and compare the board data with what the view shows in its tank. After each test
 * the number of logged errors has to equal expectedErrors, so a test that provokes one must say so
 * before it ends.
 */
#include "app/LevelTest.h"
#include "gameplay/board/UIView_Board.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Eight faces, with the tiles of face n at the ids n, n + 8 and n + 16.
constexpr std::string_view kEightTriples = "ABCDEFGHABCDEFGHABCDEFGH";

class LevelFlowTest : public LevelTest {
protected:
    void SetUp() override {
        StartAt(kPlainLevel);
        EnterLevel();
    }

    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), expectedErrors); }

    GameplayManager& Manager() { return GetGameplay().gameplayManager; }
    UIView_Board& View() { return GetGameplay().boardManager.BoardView(); }

    // The limits are wide enough to admit the boards of these tests, so whether the remaining
    // tiles can be played out decides. Nothing here switches it off again.
    void AllowAutoComplete() {
        GetGameplay().autoCompleteConfig.SetValue({.enabled = true, .min_level = 1, .max_tiles = 99});
    }

    // Starts anew without first leaving the level, so what has been saved up to this moment is all
    // that the next run can find.
    void KillAndStart() {
        Start();
        WaitForMainScene();
    }

    std::vector<TileState> TileStates() {
        std::vector<TileState> states;
        for (const TileData* tile : Board().Tiles())
            states.push_back(tile->State());
        return states;
    }

    // Positions come in the order of the view's tank, so a tank laid out from left to right gives
    // rising values.
    std::vector<float> TankXs() {
        std::vector<float> xs;
        for (const TileData* tile : View().Tank().Tiles())
            xs.push_back(View().GetTilePosition(*tile).x);
        return xs;
    }

    int expectedErrors = 0;
};

TEST_F(LevelFlowTest, ALevelClearedByTappingIsWonOnceHoweverOftenItIsChecked) {
    int completions = 0;
    const Owner listener;
    GetGameplay().gameCompleted.Subscribe(listener, [&] { ++completions; });

    ClearBoard();
    WaitForTiles();
    // The state is checked by hand before the win screen and again on it. Neither call may
    // complete the game a second time.
    Manager().CheckGameState(false);
    WaitForState("Win");
    Manager().CheckGameState(true);
    driver->Wait(1s);

    EXPECT_EQ(Board().TilesLeft(), 0);
    EXPECT_EQ(PlayerLevel(), kPlainLevel + 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelFlowTest, TheSameBoardAndTankComeBackAfterQuittingOrLeaving) {
    Deal(kEightTriples);
    // Equal faces are placed side by side: 0, 1, 2 becomes 0, 1, 9, 2 and then 0, 8, 1, 9, 2. Tile
    // 16 completes the first face, which leaves 1, 9, 2.
    Take({0, 1, 2, 9, 8, 16});
    ASSERT_THAT(ShownTank(), ElementsAre(1, 9, 2));
    const std::vector<TileState> tiles = TileStates();
    const std::vector<float> places = TankXs();

    // A relaunch comes first and then a trip to the home screen, so the comparison below covers
    // both ways back.
    Restart();
    WaitForMainScene();
    EnterLevel();
    driver->Back();
    ASSERT_EQ(StateName(), "Home");
    EnterLevel();

    EXPECT_TRUE(TileStates() == tiles);
    EXPECT_THAT(TankXs(), testing::Pointwise(testing::FloatNear(0.01f), places));
    EXPECT_EQ(Board().Attempt, 1);
    // Tile 17 completes the pair 1 and 9, which shows that the restored tank still matches.
    Take({17});
    EXPECT_THAT(ShownTank(), ElementsAre(2));
}

TEST_F(LevelFlowTest, ABoardLoadedInMidFlightTakesThePlaceOfTheOneOnScreen) {
    Deal(kEightTriples);
    Take({0, 8});
    // The save is made before tile 16 takes off. Loading it during the flight must keep that tile
    // from landing, where it would complete the triple with 0 and 8.
    const std::string saved = driver->Get("BoardData");
    driver->TapTile(16);
    driver->Set("BoardData", saved);
    driver->Wait(2s);
    EXPECT_THAT(ShownTank(), ElementsAre(0, 8));
}

TEST_F(LevelFlowTest, AKillDuringTheWinNeitherLosesItNorCountsItTwice) {
    // In the last flight, in the last match, in the pause before the win screen, and on that screen.
    for (const Elapsed moment : {Elapsed(kFrameTime), Elapsed(400ms), Elapsed(800ms), Elapsed(1500ms)}) {
        SCOPED_TRACE(moment.count());
        // The previous round has raised the level, so each round sets it back and expects a rise
        // of exactly one.
        driver->GetGame().framework.playerLevel.SetValue(kPlainLevel);
        EnterLevel();
        Deal("AAA");
        ClearBoard();
        driver->Wait(moment);

        KillAndStart();
        EnterLevel();
        driver->Wait(1s);
        EXPECT_EQ(PlayerLevel(), kPlainLevel + 1);
    }
}

TEST_F(LevelFlowTest, AClearedBoardCannotBeLeftOrRestartedBeforeItsWin) {
    Deal("AAA");
    ClearBoard();
    // Both ways out are tried while the win is still pending, and neither may take effect.
    driver->TapControl("restart");
    driver->Back();
    WaitForState("Win");
    EXPECT_EQ(PlayerLevel(), kPlainLevel + 1);
}

TEST_F(LevelFlowTest, AFullTankIsReportedOnceAndIsNotRestored) {
    Deal(kEightTriples);
    Take({0, 1, 2, 3, 4, 5, 6});
    // Seven different faces fill the tank, so this tap has to leave tile 7 on the board.
    driver->TapTile(7);
    Manager().CheckGameState(false);
    WaitForState("NoMoves");
    Manager().CheckGameState(false);
    EXPECT_TRUE(Board().GetTile(7)->IsOnBoard());
    EXPECT_EQ(Board().StuckTotal, 1);

    KillAndStart();
    EnterLevel();
    EXPECT_THAT(ShownTank(), IsEmpty());
    // A lost board is not brought back. The relaunch deals a new one and counts it as the second
    // attempt.
    EXPECT_EQ(Board().Attempt, 2);
}

TEST_F(LevelFlowTest, NoFlowOfOneBoardReachesTheNext) {
    const std::pair<const char*, std::function<void()>> beginnings[] = {
        {"stuck",
         [&] {
             Take({0, 1, 2, 3, 4, 5, 6});
         }},
        {"match",
         [&] {
             Take({1, 0, 8});
             driver->TapTile(16);
             // One tile is left once the triple has gone from the tank, so the restart comes just
             // as the match is being carried out.
             Await("the match", [&] { return ShownTank().size() == 1; });
         }},
        {"deal-in",
         [&] {
             Manager().RestartGame("test");
             driver->Wait(350ms);
         }},
        {"auto-complete",
         [&] {
             AllowAutoComplete();
             Take({0, 8, 16});
             driver->Wait(1400ms);
             // Within this lambda a failed assertion ends just the lambda, and the restart below
             // still runs.
             ASSERT_TRUE(GetGameplay().inputs.HasProcess("auto_complete_animation"));
         }},
    };
    for (const auto& [name, begin] : beginnings) {
        SCOPED_TRACE(name);
        Deal(kEightTriples);
        begin();
        // Read after the beginning has run, because the deal-in case makes a restart of its own
        // and so raises the attempt already.
        const int attempt = Board().Attempt;
        Manager().RestartGame("test");
        // Checked without any wait: the restart itself has to release the input, not a flow that
        // runs out later.
        EXPECT_THAT(GetGameplay().inputBlockers.Names(), IsEmpty());
        driver->Wait(2s);

        EXPECT_EQ(StateName(), "Game");
        EXPECT_FALSE(GetGameplay().inputs.GameplayBlocked());
        EXPECT_EQ(std::ssize(Board().BoardTiles()), Board().TileCount());
        EXPECT_FALSE(View().TankHasTiles());
        EXPECT_EQ(Board().Attempt, attempt + 1);
    }
}

TEST_F(LevelFlowTest, AutoCompletePlaysAnOpenBoardToItsWin) {
    AllowAutoComplete();
    Deal("AAABCBCBC");
    // One B waits in the tank while the three A tiles match. The remaining five tiles are then
    // played without a tap.
    Take({3, 0, 1, 2});
    WaitForState("Win");
    EXPECT_EQ(Board().TilesLeft(), 0);
}

TEST_F(LevelFlowTest, AutoCompleteThatRunsOutOfRoomEndsInTheNoMovesScreen) {
    AllowAutoComplete();
    Deal(kEightTriples);
    // Six different faces leave one free slot, but completing any of them takes two more tiles, so
    // auto-complete is bound to get stuck.
    Take({0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(GetGameplay().boardManager.TryAutoCompleteGame());
    WaitForState("NoMoves");
    EXPECT_THAT(GetGameplay().inputBlockers.Names(), IsEmpty());
}

TEST_F(LevelFlowTest, AForcedStoreRunsOnPastTheLastSlot) {
    Deal(kEightTriples);
    Take({0, 1, 2, 3, 4, 5, 6});
    // A forced store ignores the full tank. Tiles 7 and 15 share a face and become the eighth and
    // ninth tile, spaced like those in the regular slots.
    View().StoreTile(*Board().GetTile(7), true, false);
    View().StoreTile(*Board().GetTile(15), true, false);
    WaitForTiles();
    const std::vector<float> xs = TankXs();
    ASSERT_EQ(xs.size(), 9u);
    EXPECT_NEAR(xs[8] - xs[7], xs[1] - xs[0], 0.001f);

    // The third tile of that face completes the triple, and the tank is back to its seven.
    View().StoreTile(*Board().GetTile(23), true, false);
    WaitForTiles();
    EXPECT_THAT(ShownTank(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(LevelFlowTest, TheTankKeepsUpWithTapsThatOvertakeEachOther) {
    Deal("AAAAAABBBCCCDDDEEEFFFAAA");
    // The tank holds one B and two A. Tile 23 is tapped first and so belongs to the triple with 0
    // and 1, although tile 2, also an A, lands earlier. Tile 2 stays, and 7 joins 6.
    Take({6, 0, 1});
    // The third tile comes from the top row, so the fourth lands before it.
    for (const int id : {23, 2, 9, 7})
        driver->TapTile(id);
    WaitForTiles();
    EXPECT_THAT(ShownTank(), ElementsAre(6, 7, 2, 9));
    EXPECT_EQ(ShownTank(), TileUtils::IdsOf(Board().TankTiles()));
    EXPECT_TRUE(std::ranges::is_sorted(TankXs()));
}

TEST_F(LevelFlowTest, ALevelWithoutALineFallsBackOrReturnsToWhereItWasStarted) {
    // No level has this id. A progression game still gets a board from elsewhere, while a daily
    // game goes back to the home screen.
    GameStartParameters parameters(GameType::Progression, "test");
    parameters.id = "109999";
    Manager().StartGame(parameters);
    driver->Wait(100ms);
    EXPECT_GT(Board().TileCount(), 0);

    Manager().LeaveGameplay();
    parameters.gameType = GameType::Daily;
    Manager().StartGame(parameters);
    driver->Wait(100ms);
    EXPECT_EQ(StateName(), "Home");
    expectedErrors = 1;
}

} // namespace
} // namespace zolvane
