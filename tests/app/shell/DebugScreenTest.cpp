/*
 * Works the debug screen as a tester would, by scrolling, tapping and typing, and checks the
 * effect in the game's own data. The fixture starts the app with a device list read from a local
 * file, so a test chooses whether its device is on it. Controls are found by scrolling down only,
 * which is why the tests use them from top to bottom or go back to the top first. Changes made on
 * the screen reach the board, the wisdom event, the daily month, the attribution and the stored
 * debug settings.
 */
#include "ShellTest.h"
#include "board/tiles/GameData.h"
#include "engine/ui/TextInput.h"
#include "meta/wisdom/UIBehaviour_WisdomChallengeDebug.h"

#include <set>

namespace zolvane {
namespace {

using testing::HasSubstr;

class DebugScreenTest : public ShellTest {
protected:
    // A drag covers 400 pixels in eight steps of 50. The limit on drags makes a search for a
    // control that is not there end after 20 of them instead of going on forever.
    static constexpr float kDragLength = 400;
    static constexpr int kDragSteps = 8;
    static constexpr int kMostDrags = 20;

    /// Before the features that open popups of their own at the start of a level.
    static constexpr int kLevel = 5;
    // High enough for the wisdom event to run; at kLevel there is none, and some tests rely on
    // that.
    static constexpr int kWisdomLevel = 15;

    /// The next start is on a device that the QA list names, or on one that it does not.
    void OnDevice(std::string deviceId, int level = kLevel) {
        // Each line holds a name and a device id, split by a tab. The file and the settings have
        // to be in place before StartAt, because the app looks at them when it starts.
        WriteFile(folder.Path() / "devices.tsv", "Tester's phone\tqa-1\n");
        options.settings.qaDevicesUrl = "file://" + (folder.Path() / "devices.tsv").string();
        options.settings.deviceId = std::move(deviceId);
        StartAt(level);
        driver->Wait(0.5s);
    }

    void OpenDebug() {
        GetGame().interface.states.debug.Activate();
        driver->Wait(0.4s);
    }

    /// Scrolls down the debug screen until the control can be tapped.
    void Reach(std::string_view control) {
        // Goes down only, so a control above the current view is not found; call ScrollToTop
        // before going back to one.
        for (int drag = 0; drag < kMostDrags && !CanTap(control); ++drag)
            DragBy(-kDragLength);
        ASSERT_TRUE(CanTap(control)) << control;
    }

    void ScrollToTop() {
        // The top is known by the first field of the review section. Nothing is asserted here: if
        // that field cannot be tapped, the drags simply run out, with the list at its top.
        for (int drag = 0; drag < kMostDrags && !CanTap("review_id"); ++drag)
            DragBy(kDragLength);
    }

    bool ShowsTextStartingWith(std::string_view start) {
        return std::ranges::any_of(driver->Texts(),
                                   [&](const VisibleText& text) { return text.text.starts_with(start); });
    }

    /// Slowly, so that the list does not fly on.
    void DragBy(float pixels) {
        // The drag is centred on height 585, so both directions stay in the same part of the
        // screen: -400 runs from 785 to 385, and 400 runs from 385 to 785.
        const Vec2 start{270, 585 - pixels / 2};
        driver->MoveFinger(0, Driver::FingerAction::Down, start);
        for (int step = 1; step <= kDragSteps; ++step) {
            driver->MoveFinger(0, Driver::FingerAction::Move, start + Vec2(0, pixels * step / kDragSteps));
            driver->Wait(0.05s);
        }
        // The finger rests before it lifts, so the release carries no speed.
        driver->Wait(0.3s);
        driver->MoveFinger(0, Driver::FingerAction::Up, start + Vec2(0, pixels));
        driver->Wait(0.3s);
    }

    void Tap(std::string_view control) {
        Reach(control);
        driver->TapControl(control);
    }

    void PressOn(std::string_view control) {
        Tap(control);
        // Gives a screen or list that the tap opens the time to appear. Where the tap ends the
        // app, Tap is used without this wait.
        driver->Wait(0.4s);
    }

    void TypeInto(std::string_view control, std::string_view text) {
        // The tap puts the cursor in the field. The review fields change the board as soon as the
        // text is in, while fields such as level_field wait for their button.
        Tap(control);
        driver->Type(text);
        driver->Wait(0.1s);
    }

    bool WisdomCollected(int count) {
        const auto* challenge = GetGame().wisdom.handler.GetPlayedChallengeData();
        // Without an event the answer is false even for a count of zero, so a missing event cannot
        // pass for an empty one.
        return challenge && std::ranges::count(challenge->tiles, true, &PlayedChallenge::Tile::IsCollected) == count;
    }
};

TEST_F(DebugScreenTest, TheVersionOpensItOnlyOnAQADeviceAndOnlyAtTheFifthQuickPress) {
    OnDevice("someone-else");
    GetGame().interface.states.settings.Activate();
    driver->Wait(0.4s);
    EXPECT_TRUE(Shows(Application::Version()));
    EXPECT_FALSE(CanTap("version"));
    EnterLevel();
    EXPECT_FALSE(CanTap("debug")) << "nor are there debug buttons over the board";

    // The device id is fixed at the start, so changing it takes a new run of the app.
    driver->Quit();
    // The list has this id in lower case, so the match must ignore case.
    OnDevice("QA-1");
    GetGame().interface.states.settings.Activate();
    driver->Wait(0.4s);
    // Presses at 0, 0.5, 1.7, 2.0, 2.3 and 2.6 s: the long gap starts the count again.
    for (const auto gap : {500ms, 1200ms, 300ms, 300ms, 300ms}) {
        driver->TapControl("version");
        // The tap itself takes two frames, which are taken off so that the gaps run from press to
        // press.
        driver->Wait(gap - 2 * kFrameTime);
    }
    // This press at 2.6 s is the fourth since the long gap, after those at 1.7, 2.0 and 2.3 s, so
    // the settings must still be showing. The next one is the fifth and opens the debug screen.
    driver->TapControl("version");
    driver->Wait(0.3s - 2 * kFrameTime);
    EXPECT_EQ(StateName(), "Settings");
    driver->TapControl("version");
    driver->Wait(0.4s);
    EXPECT_EQ(StateName(), "Debug");

    Press("close");
    EnterLevel();
    Press("debug");
    EXPECT_EQ(StateName(), "Debug") << "and the game's own debug buttons open it too";
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(DebugScreenTest, ReviewsALevelBySeedAndDifficultyAndStepsThroughTheLibrary) {
    OnDevice("qa-1");
    EnterLevel();
    OpenDebug();
    const std::string id = LevelLine::GetId(GetGameplay().levelsReader.GetAllLevels().at(1));
    // Looks up the level that is on the board at the time of the call, so after a step to the next
    // level it gives that level's seed.
    const auto storedSeed = [&](LevelDifficulty difficulty) {
        return GetGameplay().levelsReader.GetLevelData(Board().Id, LevelData::kNoScheme, difficulty)->Seed;
    };

    TypeInto("review_id", id);
    EXPECT_EQ(Board().Id, id);
    EXPECT_EQ(Board().Seed, storedSeed(LevelDifficulty::VeryEasy));
    EXPECT_TRUE(Shows("Level ID\n" + id));
    // A typed seed takes the place of the stored one and is also kept as a debug setting.
    TypeInto("review_seed", "777");
    EXPECT_EQ(Board().Seed, 777);
    EXPECT_EQ(GetGameplay().debugSeed.Value(), 777);
    EXPECT_TRUE(Shows("Seed\n777")) << "the info follows boards that the review sets up";

    PressOn("review_difficulty");
    PressOn("review_difficulty_3");
    EXPECT_EQ(Board().Difficulty, LevelDifficulty::Hard);
    EXPECT_EQ(Board().Seed, storedSeed(LevelDifficulty::Hard)) << "a new difficulty takes the line's own seed";
    EXPECT_EQ(GetGameplay().debugDifficulty.Value(), static_cast<int>(LevelDifficulty::Hard));

    PressOn("review_next");
    EXPECT_NE(Board().Id, id);
    // The difficulty stays when stepping to another level, but the seed is that level's own.
    EXPECT_EQ(Board().Seed, storedSeed(LevelDifficulty::Hard));
    // The scheme is typed on the next level and must still hold after the step back, so it belongs
    // to the review and not to one level.
    TypeInto("review_scheme", "1");
    PressOn("review_previous");
    EXPECT_EQ(Board().Id, id);
    EXPECT_EQ(Board().TilesScheme, 1);

    Press("close");
    EXPECT_EQ(StateName(), "Game");
    EXPECT_EQ(Board().Id, id) << "the tester plays the reviewed board";
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(DebugScreenTest, NoTextInAnyFieldBreaksAnything) {
    OnDevice("qa-1");
    EnterLevel();
    OpenDebug();
    // The last button in the list would set this level, so it shows whether some junk was taken
    // for a number.
    const int level = GetGame().framework.playerLevel.Value();
    // In their order down the screen: each field, and then the buttons that read it. The last of the simulator's
    // buttons stops whatever the others may have started.
    const std::vector<std::string> fields{"review_id",
                                          "review_seed",
                                          "review_scheme",
                                          "sim_count",
                                          "sim_seed",
                                          "sim_depth",
                                          "sim_tries",
                                          "sim_start",
                                          "sim_bucket",
                                          "sim_ids",
                                          "sim_measure",
                                          "sim_find",
                                          "sim_all",
                                          "sim_unsolvable",
                                          "sim_stop",
                                          "wisdom_pieces_field",
                                          "wisdom_pieces",
                                          "wisdom_timer_d",
                                          "wisdom_timer_h",
                                          "wisdom_timer_m",
                                          "wisdom_timer_s",
                                          "wisdom_duplicates_field",
                                          "wisdom_duplicates",
                                          "wisdom_timer",
                                          "grove_unlock_field",
                                          "grove_unlock",
                                          "grove_tiles_field",
                                          "grove_tiles",
                                          "debug_preset_field",
                                          "level_field",
                                          "level"};
    // Fields are told from buttons by name alone. The underscore at the end of the prefix matters:
    // wisdom_timer_d is a field, but wisdom_timer is the button that reads it. The simulator's
    // names follow no such rule, so its five buttons are listed. A new control has to fit these
    // rules, or it is typed into by mistake or left without text.
    const auto isField = [](const std::string& control) {
        return control.ends_with("_field") || control.starts_with("review_") || control.starts_with("wisdom_timer_") ||
               (control.starts_with("sim_") &&
                !std::set<std::string>{"sim_measure", "sim_find", "sim_all", "sim_unsolvable", "sim_stop"}.contains(
                    control));
    };

    // Letters, a number too large for 32 bits, a fraction, two numbers in one field, bare
    // separators with a line break, and bytes outside ASCII.
    for (const char* junk : {"abc", "99999999999", "1.5", "12 34", ",,|;\n", "\xF0\x9F\x92\xA5"}) {
        SCOPED_TRACE(junk);
        // The round before ended at the bottom, and Tap can only search downwards.
        ScrollToTop();
        for (const std::string& control : fields) {
            Tap(control);
            // Buttons are only tapped; each then reads the junk left in the fields above it.
            if (isField(control))
                driver->Type(junk);
        }
        driver->Wait(0.2s);
        EXPECT_EQ(StateName(), "Debug");
        EXPECT_EQ(GetGame().framework.playerLevel.Value(), level);
        // Holds because sim_stop comes after the simulator's other buttons in the list.
        EXPECT_FALSE(GetGame().debug.simulator.IsRunning());
    }
    EXPECT_EQ(GetGame().wisdom.data->PlayedChallenges.size(), 0u) << "there is no event to change";
}

TEST_F(DebugScreenTest, RunsTheSimulatorOnTheBoardInPlayUntilItIsStopped) {
    OnDevice("qa-1");
    EnterLevel();
    OpenDebug();
    // The run must be long enough to be still going when it is checked, which is 0.4 seconds after
    // the tap.
    TypeInto("sim_count", "1000");
    TypeInto("sim_depth", "3");
    PressOn("sim_measure");
    EXPECT_TRUE(GetGame().debug.simulator.IsRunning());
    EXPECT_TRUE(ShowsTextStartingWith("Boards simulated: "));
    PressOn("sim_stop");
    EXPECT_FALSE(GetGame().debug.simulator.IsRunning());
    EXPECT_TRUE(Shows("No run"));
    // The results are logged as errors, so this test cannot ask for an error count of zero as
    // others do.
    EXPECT_GE(driver->ErrorCount(), 1) << "the designer reads the seeds in the log";
}

TEST_F(DebugScreenTest, SetsTheWisdomPiecesTheNextEventAndTheDailyMonth) {
    OnDevice("qa-1", kWisdomLevel);
    // Starts the event now, so that the panel finds one when the screen opens.
    GetGame().wisdom.handler.CheckState();
    ASSERT_NE(GetGame().wisdom.handler.GetPlayedChallengeData(), nullptr);
    OpenDebug();
    Reach("wisdom_pieces_field");
    const auto& pieces = GetGame().wisdom.handler.GetPlayedChallengeData()->tiles;
    EXPECT_TRUE(Shows(std::to_string(pieces.front().Weight))) << "the draw weights of the pieces";

    TypeInto("wisdom_pieces_field", "20");
    PressOn("wisdom_pieces");
    EXPECT_TRUE(WisdomCollected(WisdomChallengeData::kPieceCount));
    // A negative number is not refused like junk text but gives back every piece, as zero would.
    TypeInto("wisdom_pieces_field", "-3");
    PressOn("wisdom_pieces");
    EXPECT_TRUE(WisdomCollected(0));
    for (const auto& tile : GetGame().wisdom.handler.GetPlayedChallengeData()->tiles)
        EXPECT_GE(tile.Weight, 1) << "a piece that is given back can be drawn again";
    TypeInto("wisdom_duplicates_field", "4");
    PressOn("wisdom_duplicates");
    EXPECT_EQ(GetGame().wisdom.handler.GetPlayedChallengeData()->duplicates, 4);

    // The id is copied, because the button replaces the event in place and there would be nothing
    // left to compare with.
    const std::string event = GetGame().wisdom.data->EventId;
    const TimerOffset before = GetGame().wisdom.timer.TimeOffset();
    PressOn("wisdom_next_event_soon");
    EXPECT_NE(GetGame().wisdom.data->EventId, event);
    EXPECT_NEAR(GetGame().wisdom.timer.GetRemainingTime().count(), 10, 1);
    const auto cooldown = std::chrono::duration_cast<std::chrono::seconds>(GetGame().wisdom.handler.Cooldown());
    // The growth of the timer's offset is the time jumped over. It must equal the cooldown less
    // the delay that is left to wait, give or take a second for the time the press takes.
    EXPECT_NEAR((GetGame().wisdom.timer.TimeOffset().Span() - before.Span()).count(),
                (cooldown - UIBehaviour_WisdomChallengeDebug::kNextEventDelay).count(), 1)
        << "the whole cooldown but ten seconds is skipped";
    // One second more than the ten that remain, to allow for that tolerance.
    driver->Wait(11s);
    EXPECT_NE(GetGame().wisdom.handler.GetPlayedChallengeData(), nullptr) << "the next event has started";

    PressOn("debug_daily_complete");
    const CalendarDate today = GetGame().daily.handler.CurrentDate();
    const CalendarMonth month = dates::MonthOf(today);
    // One day is left open, the first of the month: in a month of 30 days 29 are complete, and the
    // month as a whole is not.
    EXPECT_EQ(GetGame().daily.handler.DaysCompleted(today), dates::DaysIn(month) - 1);
    EXPECT_FALSE(GetGame().daily.handler.IsCompleted(month / 1));
    EXPECT_FALSE(GetGame().daily.handler.IsMonthCompleted(today));
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(DebugScreenTest, TheWisdomPanelShowsTheWeightsOfAnEventStartedFromIt) {
    OnDevice("qa-1");
    // Makes sure that the panel opens without an event, which is the case under test.
    ASSERT_EQ(GetGame().wisdom.handler.GetPlayedChallengeData(), nullptr);
    OpenDebug();
    // The feature unlocks while the panel is in view.
    TypeInto("level_field", std::to_string(kWisdomLevel));
    PressOn("level");
    // The level button lies below the wisdom panel, so the way back is up, where Reach does not
    // look.
    ScrollToTop();
    Reach("wisdom_next_event");
    // A dash stands in each slot that has no weight to show. Seeing it first gives its absence at
    // the end a meaning.
    ASSERT_TRUE(Shows("-"));
    PressOn("wisdom_next_event");
    const auto* challenge = GetGame().wisdom.handler.GetPlayedChallengeData();
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(Shows(std::to_string(challenge->tiles.front().Weight)));
    EXPECT_FALSE(Shows("-")) << "no slot still waits for an event";
}

TEST_F(DebugScreenTest, TheAttributionListsStartWithTheRealValuesAndTheAssignButtonTakesWholeNumbers) {
    options.settings.attribution = {R"({"network": "real_net", "campaign": "real_camp"})"};
    OnDevice("qa-1");
    OpenDebug();
    Reach("attribution_network");
    EXPECT_TRUE(Shows("Real: real_net"));
    // The first tap opens the list and the second picks from it. Entry 0 is the real value and
    // entry 2 is test_network_a.
    PressOn("attribution_network");
    PressOn("attribution_network_2");
    EXPECT_EQ(GetGame().player.data.DebugAttribution().network, "test_network_a");
    EXPECT_EQ(GetGame().framework.attributionData->network, "test_network_a") << "applied at once on a QA device";
    // Only the network was chosen, so the campaign still comes from the real attribution.
    EXPECT_EQ(GetGame().framework.attributionData->campaign, "real_camp");
    PressOn("attribution_network");
    PressOn("attribution_network_0");
    EXPECT_EQ(GetGame().framework.attributionData->network, "real_net");

    TypeInto("level_field", "12");
    PressOn("level");
    EXPECT_EQ(GetGame().framework.playerLevel.Value(), 12);
    // Text that is no number leaves the level at 12 and does not reset it to zero.
    TypeInto("level_field", "twelve");
    PressOn("level");
    EXPECT_EQ(GetGame().framework.playerLevel.Value(), 12);

    PressOn("attribution_network");
    // A test value is chosen again before the reset, since the real one would not show whether the
    // choice survives.
    PressOn("attribution_network_2");
    // Tapped without the usual wait, because this button ends the app.
    Tap("attribution_reset");
    EXPECT_TRUE(driver->HasQuit());
    StartAndWait();
    EXPECT_EQ(GetGame().framework.playerLevel.Value(), 0) << "the progress is gone";
    EXPECT_EQ(GetGame().framework.attributionData->network, "test_network_a") << "and the choice is kept";
}

TEST_F(DebugScreenTest, TheOtherFeaturesDebugControlsAreReachedByTapping) {
    OnDevice("qa-1");
    EnterLevel();
    // Counts afresh at each call, so it also serves for the generated board further down.
    const auto tilesOnBoard = [&] { return Board().BoardTiles().size(); };
    const size_t dealt = tilesOnBoard();
    // The buttons over the board need no scrolling, so Press is enough here.
    Press("debug_next_move");
    driver->Wait(1s);
    EXPECT_LT(tilesOnBoard(), dealt) << "a hint is played";

    Press("debug");
    ASSERT_EQ(StateName(), "Debug");
    PressOn("debug_print_board");
    PressOn("debug_review_levels");
    EXPECT_TRUE(GetGameplay().debugReviewLevels.Value());
    PressOn("debug_force_new_piece");
    EXPECT_TRUE(GetGame().wisdom.debugForceNewTile.Value());
    PressOn("debug_grove_fill");
    EXPECT_TRUE(GetGame().grove.debugFillTiles.Value());
    PressOn("no_ads_add_day");
    EXPECT_TRUE(GetGame().noAds.handler.HasTemporarilyNoAdsActive());
    PressOn("no_ads_remove_day");
    EXPECT_FALSE(GetGame().noAds.handler.HasTemporarilyNoAdsActive());
    PressOn("debug_ad_history");
    EXPECT_EQ(StateName(), "DebugAdHistory");
    Press("close");
    ASSERT_EQ(StateName(), "Debug");

    TypeInto("debug_preset_field", "hard start");
    PressOn("debug_preset");
    // The name is stored as typed, with its space.
    EXPECT_EQ(GetEngine().preferences.GetString(RemoteConfigSystem::kSAVED_PRESET_NAME), "hard start");
    // Being online first is what makes the later loss of the connection count as the button's
    // doing.
    ASSERT_TRUE(GetGame().framework.reachability.HasInternet());
    PressOn("debug_no_internet");
    driver->Wait(4s);
    EXPECT_FALSE(GetGame().framework.reachability.HasInternet()) << "at the next check";

    // The smart moves follow the winning order that the generator stores, so on a generated board.
    ScrollToTop();
    const LevelsReader& levels = GetGameplay().levelsReader;
    const auto lines = levels.GetAllLevels();
    // Takes the first line that yields a generated level at easy difficulty. The lookup may give
    // nothing for a line, so the result is tested before it is used.
    const auto generated = std::ranges::find_if(lines, [&](const std::string& line) {
        const auto level = levels.GetLevelData(LevelLine::GetId(line), LevelData::kNoScheme, LevelDifficulty::Easy);
        return level && level->IsDynamicLevel();
    });
    ASSERT_NE(generated, lines.end());
    TypeInto("review_id", LevelLine::GetId(*generated));
    // Without a stored winning order the smart moves would have nothing to play, and the check
    // after them would fail for the wrong reason.
    ASSERT_FALSE(Board().WinnableMoves.empty());
    Press("close");
    ASSERT_EQ(StateName(), "Game");
    // Counted again, because the review has put another board in place of the one dealt at the
    // start.
    const size_t beforeSmartMoves = tilesOnBoard();
    Press("debug_smart_moves");
    driver->Wait(2s);
    EXPECT_LT(tilesOnBoard(), beforeSmartMoves);
    Press("debug_win");
    driver->Wait(5s);
    EXPECT_EQ(StateName(), "Win");
    EXPECT_EQ(driver->ErrorCount(), 0);
}

} // namespace
} // namespace zolvane
