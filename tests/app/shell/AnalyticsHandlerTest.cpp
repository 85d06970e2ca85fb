/*
 * Checks the analytics events that the app sends: how often, in which order and with which
 * parameters. The tests play levels, move the clock or call the handler directly, then read back
 * what was sent under a name, either as whole events or as the values of one parameter. Stored
 * progress and the handler's sources are set by hand where a test needs a certain day, level or
 * event.
 */
#include "ShellTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class AnalyticsHandlerTest : public ShellTest {
protected:
    AnalyticsHandler& Handler() { return GetGame().analytics.handler; }
    // With no event of that name the index wraps around and at() throws, so a missing event fails
    // the test instead of reading out of bounds.
    std::string Last(std::string_view name) const { return Sent(name).at(Sent(name).size() - 1).dump(); }
};

TEST_F(AnalyticsHandlerTest, ALevelReportsEachStartAndItsWinAndEachFunnelStepOnce) {
    StartAt(kPlainLevel);
    EnterLevel();
    // A restart is a second start of the same level: it adds a level_start with attempt 2, but no
    // second new_level and no second start step in the funnel.
    GetGameplay().gameplayManager.RestartGame("gameplay");
    driver->Wait(0.1s);
    WaitForInput();
    ClearBoard();
    WaitForState("Win");

    EXPECT_THAT(Sent("level_start", "start_source"), ElementsAre("home", "gameplay"));
    EXPECT_EQ(Sent("level_start").back().at("attempt"), 2);
    EXPECT_EQ(Sent("new_level").size(), 1u);
    EXPECT_EQ(Sent("level_complete").size(), 1u);
    EXPECT_EQ(Sent("level_win").front().at("progression_level"), 2) << "the level that was won, not the next";
    const std::vector<std::string> steps = Sent("ftue_action", "step");
    EXPECT_EQ(std::ranges::count(steps, "start_level_2"), 1);
    EXPECT_EQ(std::ranges::count(steps, "win_level_2"), 1);
}

// The steps of the first level count the tiles left loose in the tank after each match, each count once.
TEST_F(AnalyticsHandlerTest, TheFirstLevelSendsTheFunnelInOrderWithTheLevelParameters) {
    StartAndWait();
    EnterLevel();
    // Tiles are numbered as dealt. Each of the first three groups of four is one loose tile and a
    // triple: C with AAA, D with BBB, E with FFF. So one, two and then three tiles stay in the
    // tank, which gives collected_pair_1 to collected_pair_3.
    Deal("CAAADBBBEFFFCCDDEE");
    // Until the popups that a level may open at its start have had their turn, and the lesson with them.
    driver->Wait(1s);
    Take({0, 1, 2, 3});
    Take({4, 5, 6, 7});
    Take({8, 9, 10, 11});
    // These two match the loose C and leave D and E. The count is back at two, which has been
    // reported and must not be sent again.
    Take({12, 13});
    ClearBoard();
    WaitForState("Win");

    EXPECT_THAT(Sent("ftue_action", "step"),
                ElementsAre("first_app_start", "first_home_menu", "start_level_1", "collected_pair_1",
                            "collected_pair_2", "collected_pair_3", "win_level_1"));
    // ElementsAre compares in order, so the lists below also fix the order in which the parameters
    // are written.
    const auto names = [](const Json& parameters) {
        std::vector<std::string> keys;
        for (const auto& item : parameters.items())
            keys.push_back(item.key());
        return keys;
    };
    EXPECT_THAT(names(Sent("level_start").front()),
                ElementsAre("mode", "level_id", "seed", "progression_level", "difficulty", "tile_scheme", "total_pairs",
                            "distinct_pairs", "sounds", "music", "vibrations", "highlight_free_tiles", "tile_set",
                            "background", "attempt", "start_source", "adventure_level"));
    // The first of that name; the milestone follows it.
    const Json win = Sent("level_win").front();
    EXPECT_THAT(names(win),
                ElementsAre("mode", "level_id", "seed", "progression_level", "difficulty", "tile_scheme", "total_pairs",
                            "distinct_pairs", "shuffles_used", "bombs_used", "hints_used", "undos_used",
                            "no_moves_shown", "tile_move_type", "time_spent", "adventure_level"));
    // The deal has 18 tiles, counted as 18 / 2 = 9 pairs, of the six kinds A to F.
    EXPECT_EQ(win.at("total_pairs"), 9);
    EXPECT_EQ(win.at("distinct_pairs"), 6);
    EXPECT_THAT(names(Sent("ftue_action").back()), ElementsAre("step", "time_spent_since_last_ftue_action", "level_id",
                                                               "seed", "tile_scheme", "session_number"));
}

TEST_F(AnalyticsHandlerTest, TheFunnelsLevelStepsEndAfterLevelTen) {
    StartAndWait();
    // The step is named after the level to come: 9 sends tap_level_10, while 10 would make
    // tap_level_11, which is past the end and not sent.
    for (const int level : {9, 10}) {
        GetGame().framework.playerLevel.SetValue(level);
        Handler().SendFtueLevelEvent("tap_level_");
    }
    driver->Skip(90s);
    // This step carries no level, so the limit does not hold it back.
    Handler().SendFtueEvent("win_daily");
    EXPECT_THAT(Sent("ftue_action", "step"),
                ElementsAre("first_app_start", "first_home_menu", "tap_level_10", "win_daily"));
    EXPECT_EQ(Sent("ftue_action").front().at("time_spent_since_last_ftue_action"), 0);
    EXPECT_EQ(Sent("ftue_action").back().at("time_spent_since_last_ftue_action"), 90);
}

TEST_F(AnalyticsHandlerTest, AnActiveDayNeedsAWholeDaySinceTheLastStart) {
    const auto startAfter = [this](Elapsed absence) {
        driver->Skip(absence);
        Restart();
        // Waits only for the main systems, by which time the day must have been counted.
        Await("the systems", [this] { return GetGame().framework.initializer.MainSystemsInitialized(); });
        return GetGame().analytics.retentionDays.Value();
    };
    StartAndWait();
    // Starting from 9 makes the next active day the tenth, which has an event of its own; the
    // eleventh has none.
    driver->Set("Analytics_RetentionDays", "9");
    EXPECT_EQ(startAfter(23h), 9);
    // 46 hours have gone by since the first start, but only 23 since the last one, and that is the
    // span that counts.
    EXPECT_EQ(startAfter(23h), 9);
    EXPECT_EQ(startAfter(25h), 10);
    EXPECT_EQ(startAfter(25h), 11);
    EXPECT_EQ(Sent("active_days_10").size(), 1u);
    EXPECT_EQ(Sent("active_days_11").size(), 0u);
}

TEST_F(AnalyticsHandlerTest, FeatureEventsWorkOutTheirValues) {
    StartAndWait();
    // Fixed facts replace the live features, so the expected texts do not depend on the player's
    // progress.
    Handler().sources.daily = [] { return DailyFacts{std::chrono::year(2025) / 3 / 5, 2}; };
    // The 2 and the 3 add up to the 5 in progression_levels_played, and 47 hours 59 minutes are
    // cut to 47, not rounded up.
    Handler().sources.wisdom = [] { return WisdomFacts{"spring", 2, 3, {10, 0.5, 0}, 47h + 59min}; };
    Handler().SendDailyChallengeDayCompleteEvent();
    Handler().SendDailyChallengeMonthCompleteEvent();
    Handler().SendWisdomChallengePieceFoundEvent({.id = 7, .isRare = true});
    Handler().SendWisdomChallengeEndedEvent();

    // Compared as a whole text: the day comes before the month, both with two digits, and the flag
    // is sent as a string, not as a boolean.
    EXPECT_EQ(Last("day_complete"),
              R"({"progression_level":1,"daily_day":"05-03-2025","is_current_day":"false","adventure_level":0})");
    EXPECT_THAT(Last("month_complete"),
                testing::HasSubstr(R"("month":"03-2025","total_month_completed":2,"is_current_month":"false")"));
    EXPECT_THAT(
        Last("ancestors_piece_found"),
        testing::HasSubstr(
            R"("type":"new_rare","total_piece_found":2,"pieces_pool":"10,0.5,0","progression_levels_played":5)"));
    EXPECT_THAT(Last("ancestors_ended"),
                testing::HasSubstr(R"("status":"timeout","pieces_found":2,"duration_hours":47)"));
}

} // namespace
} // namespace zolvane
