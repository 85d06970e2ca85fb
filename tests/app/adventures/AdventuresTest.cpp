/*
 * Plays adventure events through the app as a player would, from the map into a level, through the
 * win and back to the map. A test starts the app and lets the event appear, may move the player
 * along the path, enters the current level and then wins it by hints and bombs. What counts is
 * read from the live event record, which the tests also edit to reach a given level. At the end
 * the driver's error count must match the number that the test expects.
 */
#include "app/shell/ShellTest.h"
#include "board/levels/LevelData.h"

namespace zolvane {
namespace {

class AdventuresTest : public ShellTest {
protected:
    /// Without the wisdom challenge, whose popups would open over the levels, and the garden, which would take the win
    /// screen's way on.
    static constexpr std::string_view kQuiet =
        R"({"wisdom_challenge": {"enabled": false}, "harmony_grove": {"enabled": false}})";

    // This runs before the test's body, so a test that wants other settings has to call
    // SetRemoteValues again before StartWithAdventure.
    AdventuresTest() { SetRemoteValues(kQuiet); }

    void StartWithAdventure() {
        StartAt(20);
        // The event is read only after this pause. The tests wait as long after a restart or a
        // clock jump before they look at it.
        driver->Wait(1.1s);
    }
    AdventuresSystem& System() { return GetGame().adventures.system; }
    const AdventureEventData& Event() { return System().Event(); }
    /// Moves the player along the path to that level, as if those before it had been won.
    void GoTo(int level) {
        AdventureEventData& event = GetGame().adventures.currentEvent.Edit();
        event.Level = level;
        // The claims move along with the progress, so that no gift of an earlier level is still
        // owed. For level 4 all three become 3, and the next gift due is that of level 4.
        event.MaxReachedLevel = event.ClaimedRewardsLevel = event.ClaimedStickerLevel = level - 1;
    }
    void EnterAdventureLevel() {
        bool isDealt = false;
        const Owner listener;
        // Subscribed before the level is started, as a deal that began within the start call would
        // otherwise be missed.
        GetGameplay().gameplayStarted.Subscribe(listener, [&] { isDealt = true; });
        // A failed ASSERT leaves this helper only, and the test's body goes on after the call.
        ASSERT_TRUE(System().StartCurrentLevel());
        Await("the deal", [&] { return isDealt; });
        // The last tiles are still turning.
        driver->Wait(200ms);
        ASSERT_TRUE(Board().IsAdventureGame());
    }
    /// Follows the hints while the tank has room, and clears the way with bombs when it has not, as a player with a
    /// full stock would. The game takes over once the objective is met.
    void WinAdventureLevel() {
        // A bound for a level that cannot be won: the loop ends, and the wait for the win screen
        // reports the failure.
        constexpr int kMaxSteps = 300;
        // Keeps room in reserve. With a tank of seven, a tile is tapped while at most four are in
        // it, since 4 + 2 < 7, and at five a bomb is used.
        constexpr std::size_t kSpareSlots = 2;
        Resource& bombs = GetGame().powerUps.handler.GetResource(PowerUps::Bomb);
        for (int steps = 0; StateName() == "Game" && !Board().GameFinished() && steps < kMaxSteps; ++steps) {
            // The objective may be met while tiles are still flying, and then the game plays on by itself.
            Await("input", [&] { return !GetGameplay().inputs.GameplayBlocked() || StateName() != "Game"; });
            // Checked again because the level may have been won during the wait above, and then
            // there is no move left to ask for.
            if (StateName() != "Game" || Board().GameFinished())
                break;
            const TileList hint = Board().HintMove(false, -1, true);
            // A hint may include tiles that have already left the board, so the first one still on
            // it is tapped.
            const auto next = std::ranges::find_if(hint, &TileData::IsOnBoard);
            const bool hasRoom =
                Board().TankTiles().size() + kSpareSlots < static_cast<std::size_t>(Board().MaxTilesInTank);
            // A hinted tile that is still locked is passed over.
            if (next != hint.end() && hasRoom) {
                driver->TapTile((*next)->ID());
                WaitForTiles();
                // Leaving the board is the proof that the tap took. If the tile stayed, a bomb
                // follows, as the same hint could otherwise come back until the steps run out.
                if (!(*next)->IsOnBoard())
                    continue;
            }
            // Refilled before each bomb, so the stock cannot run out however many the level needs.
            bombs.SetValue(9);
            driver->TapControl("bomb");
            driver->Wait(1.5s);
        }
        WaitForState("Win");
    }
    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), expectedErrors); }

    // Compared exactly: an expected error that is not reported fails the test just as an
    // unexpected one does.
    int expectedErrors = 0;
};

TEST_F(AdventuresTest, AWinAdvancesTheEventOnceAndItsRewardIsPaidOnTheMap) {
    StartWithAdventure();
    ASSERT_EQ(Event().Id, "orchard");
    ASSERT_EQ(Event().TotalLevels, 20);
    GoTo(4);
    EnterAdventureLevel();
    EXPECT_EQ(Board().Level, 4);
    WinAdventureLevel();
    EXPECT_EQ(Event().Level, 5);
    EXPECT_EQ(Event().MaxReachedLevel, 4);
    Await("the way on", [&] { return CanTap("next"); });
    Press("next");
    WaitForState("Adventure");

    // The restart comes before the gift is taken. It shows that the win was saved, that loading
    // does not count it again, and that the gift is still owed.
    RestartAndWait();
    driver->Wait(1.1s);
    EXPECT_EQ(Event().Level, 5) << "the win is counted once";
    System().ShowMap();
    Await("the level 4 gift", [&] { return StateName() == "Rewards"; });
    EXPECT_EQ(Event().ClaimedRewardsLevel, 4);
}

// With the garden on, the win screen leads to the garden first, and the garden's own button leads
// on to the map. Both buttons are called "next", so each press is preceded by a wait for its
// button.
TEST_F(AdventuresTest, AWinThroughTheGardenLeadsBackToTheMap) {
    // The first win is an upgrade, spent at one tap on a building that it cannot finish, with no chest.
    SetRemoteValues(R"({"wisdom_challenge": {"enabled": false},
        "harmony_grove": {"enabled": true, "enabled_adventures": true, "unlock_level": 1, "unlock_level_icon": 1,
            "tiles_required_for_upgrade": [1], "expansions": [{"id": "lantern_gate", "tiles_required": 100000}]},
        "harmony_grove_flow": {"button_mode_is_tap": true, "enable_auto_next_level": false}})");
    StartWithAdventure();
    EnterAdventureLevel();
    WinAdventureLevel();
    Await("the way to the garden", [&] { return CanTap("next"); });
    Press("next");
    WaitForState("Grove");
    Await("spend", [&] { return CanTap("spend"); });
    Press("spend");
    Await("the way on", [&] { return CanTap("next"); });
    // The one tap has spent all that the win brought, far short of the 100000 that the building
    // needs.
    EXPECT_EQ(GetGame().grove.handler.TilesCount(), 0);
    Press("next");
    WaitForState("Adventure");
}

TEST_F(AdventuresTest, ALeftLevelResumesAndATakenTileStaysTaken) {
    StartWithAdventure();
    EnterAdventureLevel();
    const std::string id = Board().Id;
    Take({Board().HintMove(false, Board().Seed, false).front()->ID()});
    // Counted after the tile was taken, so a board that came back whole would have one tile too
    // many.
    const std::size_t tilesLeft = Board().BoardTiles().size();
    GetGameplay().gameplayManager.LeaveGameplay();
    WaitForState("Home");

    EnterAdventureLevel();
    // The same id would also fit a fresh deal of the same level. The restored flag and the tile
    // count rule that out.
    EXPECT_EQ(Board().Id, id);
    EXPECT_TRUE(Board().GameRestored);
    EXPECT_EQ(Board().BoardTiles().size(), tilesLeft);
}

TEST_F(AdventuresTest, AnEventThatEndsMidLevelHarmsNothing) {
    StartWithAdventure();
    EnterAdventureLevel();
    // Takes the clock past the end of the first event while its level is still open on the screen.
    driver->Skip(std::chrono::days(6));
    driver->Wait(1.1s);
    ASSERT_EQ(Event().Id, "pond") << "the next event follows";
    WinAdventureLevel();
    // The win belongs to the event that has ended, so the one that followed it must still stand at
    // its first level with nothing reached.
    EXPECT_EQ(Event().Level, 1);
    EXPECT_EQ(Event().MaxReachedLevel, 0);
    EXPECT_EQ(Event().TotalLevels, 20);
}

TEST_F(AdventuresTest, AClockSetBackKeepsTheEvent) {
    StartWithAdventure();
    // A copy, since Event() returns a reference to the live record, which would be equal to itself
    // whatever happened.
    const AdventureEventData before = Event();
    driver->Skip(-std::chrono::days(3));
    driver->Wait(1.1s);
    EXPECT_EQ(Event().Id, before.Id);
    // The id alone would not show an event that was started afresh under the same name with a new
    // end.
    EXPECT_EQ(Event().EndTimestamp, before.EndTimestamp);
}

TEST_F(AdventuresTest, TheMapsBackButtonAndTheBackKeyLeadHome) {
    StartWithAdventure();
    WaitForState("AdventureNewEvent");
    // The first round goes on from the new event's announcement and closes the map by its button.
    // The second begins at home, where no announcement is open, so it asks for the map itself and
    // leaves by the back key.
    for (const bool byKey : {false, true}) {
        if (byKey)
            System().ShowMap();
        else
            Press("next");
        WaitForState("Adventure");
        driver->Wait(0.5s);
        if (byKey)
            driver->Back();
        else
            Press("close");
        WaitForState("Home");
    }
}

TEST_F(AdventuresTest, BadProgressionsLeaveThePlayerOnTheMap) {
    SetRemoteValues(
        R"({"wisdom_challenge": {"enabled": false}, "harmony_grove": {"enabled": false}, "levels_progression_variations": {"data": [
        {"variation_id": "adventure_1", "onboarding": [{"id": 1, "objective": "collection_tiles"}]}]}})");
    StartWithAdventure();
    System().ShowMap();
    driver->Wait(0.5s);
    EXPECT_FALSE(System().StartCurrentLevel()) << "an entry with no level and no bucket";
    // The progression above has a single entry, with id 1.
    GoTo(2);
    EXPECT_FALSE(System().StartCurrentLevel()) << "a level that the progression lacks";
    GetGame().adventures.currentEvent.Edit().ProgressionId = "nowhere";
    EXPECT_FALSE(System().StartCurrentLevel()) << "a progression that the record lacks";
    driver->Wait(0.5s);
    EXPECT_EQ(StateName(), "Adventure");
    EXPECT_EQ(Event().Level, 2);
    // One for each refused start above.
    expectedErrors = 3;
}

TEST_F(AdventuresTest, ABoardWithoutAnObjectiveTileIsNotWonForFree) {
    StartWithAdventure();
    EnterAdventureLevel();
    // A line without ice, for a level about ice.
    LevelData level(fmt::format("{}|-1,-1,-1,-1,-1,-1,-1|1;1;1;2;2;2|0|1|2|3|4|5|0;200;400;600;800;1000", Board().Id),
                    LevelDifficulty::VeryEasy);
    level.ParseLevelData(LevelObjective::frozen_tiles);
    level.InitializeConfigs(LevelType::Specific, LevelData::kNoScheme, Board().ProgressionId,
                            LevelObjective::frozen_tiles, "");
    // Replaces the board under the running level, so the check for the objective meets a board
    // with nothing to collect.
    GetGameplay().boardManager.InitializeBoard(level, false);
    driver->Wait(0.5s);
    // With no tile to collect, the objective would count as met before the first move.
    EXPECT_FALSE(Board().GameFinished());
    EXPECT_EQ(Board().AdventureTiles().size(), 6U) << "every tile stands in for the missing ones";
    EXPECT_EQ(StateName(), "Game");
    // The missing ice is reported once, even though the level stays playable.
    expectedErrors = 1;
}

TEST_F(AdventuresTest, EveryObjectiveIsPlayableAndWinnable) {
    struct Case {
        int level;
        LevelObjective objective;
    };
    // The opening of the first event holds each objective once.
    const Case cases[]{{1, LevelObjective::collection_tiles}, {2, LevelObjective::floating_items},
                       {3, LevelObjective::target_tiles},     {4, LevelObjective::memory_tiles},
                       {5, LevelObjective::firework_tiles},   {6, LevelObjective::frozen_tiles}};
    StartWithAdventure();
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.objective));
        // Sets the level outright, so a case does not depend on how far the one before it got.
        GoTo(each.level);
        // From the second case on, this starts from the win screen of the case before, without
        // passing the map.
        EnterAdventureLevel();
        EXPECT_EQ(Board().Objective, each.objective);
        EXPECT_FALSE(Board().AdventureTiles().empty());
        if (each.objective == LevelObjective::floating_items) {
            EXPECT_TRUE(Shows("x" + std::to_string(Board().AdventureTiles().size()))) << "the items' counter";
        }
        WinAdventureLevel();
        EXPECT_TRUE(Board().AdventureTiles().empty());
        EXPECT_EQ(Event().Level, each.level + 1);
    }
}

TEST_F(AdventuresTest, TheLastWinShowsThePostcardOnceAndKeepsIt) {
    StartWithAdventure();
    GoTo(20);
    EnterAdventureLevel();
    WinAdventureLevel();
    ASSERT_TRUE(Event().IsCompleted());
    System().ShowMap();
    // The state alone is not enough, as the button may become reachable only some time after the
    // screen has opened.
    Await("the last gift", [&] { return StateName() == "Rewards" && CanTap("next"); });
    Press("next");
    Await("the postcard", [&] { return StateName() == "AdventurePostcard"; });
    EXPECT_TRUE(Event().IsPostcardInfoShown);
    EXPECT_THAT(System().Postcards(), testing::ElementsAre("orchard"));
    EXPECT_TRUE(Shows("The Plum Orchard"));
    Await("the way on", [&] { return CanTap("next"); });
    EXPECT_TRUE(Shows("20 of 20 levels")) << "the map beneath it";
    Press("next");
    // Closing the postcard must lead to the map and not to the postcard again.
    Await("the map", [&] { return StateName() == "Adventure"; });
}

} // namespace
} // namespace zolvane
