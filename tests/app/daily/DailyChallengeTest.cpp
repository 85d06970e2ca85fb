/*
 * Checks the daily challenge from its date ids up to the calendar on the screen. The first tests
 * fix how days and months are written and numbered, and how an older save is read. The others
 * select a day, play it through the real gameplay and compare the calendar, the saved data and the
 * events sent. Much turns on the ids being written without padding, which once made days of
 * January look like days of November or December.
 */
#include "app/shell/ShellTest.h"

#include <set>

namespace zolvane {
namespace {

using std::chrono::sys_days;
using testing::ElementsAre;

TEST(CalendarDate, NoTwoDaysShareAnId) {
    std::set<std::string> ids;
    // Four whole years, 2028 with its 29 February among them.
    for (sys_days day = 2025y / 1 / 1; day < sys_days(2029y / 1 / 1); day += std::chrono::days(1))
        ASSERT_TRUE(ids.insert(dates::DateId(day)).second) << dates::DateId(day);
    for (sys_days day = 2025y / 1 / 1; day < sys_days(2029y / 1 / 1); day += std::chrono::days(1))
        ASSERT_EQ(dates::ParseDateId(dates::DateId(day)), CalendarDate(day)) << dates::DateId(day);
    // Digits alone do not make a date: "2025132" could be neither a 13th month nor 32 January, and
    // "2025230" would be 30 February.
    for (const char* id : {"", "2025", "20251", "2025132", "2025100", "2025230", "20251105x", "x025111"})
        EXPECT_FALSE(dates::ParseDateId(id)) << id;
    // Month and day are written without padding, so 5 March ends in "35". 1 November takes a zero
    // before its day, because "2025111" is already 11 January. 1 October needs none, as "2025101"
    // fits no day of January.
    EXPECT_EQ(dates::DateId(2025y / 3 / 5), "202535");
    EXPECT_EQ(dates::DateId(2025y / 1 / 11), "2025111");
    EXPECT_EQ(dates::DateId(2025y / 10 / 1), "2025101");
    EXPECT_EQ(dates::DateId(2025y / 11 / 1), "20251101");
}

TEST(CalendarDate, SeedsAndLevelNumbersAreFixed) {
    EXPECT_EQ(dates::Hash(2025y / 1 / 1), 887908855);
    // The year times 1000 plus the day of the year: 31 December of a leap year is day 366, and 15
    // March 2025 is day 31 + 28 + 15 = 74.
    EXPECT_EQ(DailyChallengeHandler::GetLevel(2024y / 12 / 31), 2024366);
    EXPECT_EQ(DailyChallengeHandler::GetLevel(2025y / 3 / 15), 2025074);
}

TEST(CalendarDate, OnlyRealMonthIdsParse) {
    EXPECT_EQ(dates::ParseMonthId("20251"), 2025y / 1);
    EXPECT_EQ(dates::ParseMonthId("202511"), 2025y / 11);
    // A month is one or two digits from 1 to 12, so "20250" and "202513" fail although they are
    // all digits.
    for (const char* id : {"", "2025", "20250", "202513", "2025x", "2025257"})
        EXPECT_FALSE(dates::ParseMonthId(id)) << id;
}

TEST(DailyChallengeData, ASaveOfTheFirstFormKeepsWhatItShowedAndThenPartsTheDays) {
    // The first form wrote 1 to 9 November as "2025111" to "2025119", which are also 11 to 19 January.
    std::string played;
    for (int day = 1; day <= 30; ++day)
        played += fmt::format(R"({{"date":"202511{}","id":"{}","completed":true}},)", day, day);
    played += R"({"date":"2025125","id":"40","completed":false})";
    const std::string firstForm = fmt::format(
        R"({{"PlayedChallenges":[{}],"PendingRewards":[],"CollectedRewards":["20251"],"LastOpenedTimestamp":5}})",
        played);

    DailyChallengeData data = FromJson<DailyChallengeData>(firstForm);
    EXPECT_TRUE(data.IsMonthCompleted(2025y / 11 / 1));
    EXPECT_EQ(data.GetLevelId(2025y / 11 / 1), "1");
    // The nine ids that November shares with 11 to 19 January count for both months. "2025125" is
    // also 25 January, but it was not completed.
    EXPECT_EQ(data.DaysCompleted(2025y / 1 / 1), 9);
    EXPECT_EQ(data.GetLevelId(2025y / 12 / 5), "40");
    EXPECT_FALSE(data.IsCompleted(2025y / 12 / 5));
    // November was never counted as won; January's trophy, earned by the old count, stays.
    EXPECT_THAT(data.PendingRewards, ElementsAre("202511"));
    EXPECT_THAT(data.CollectedRewards, ElementsAre("20251"));

    // Read again, the new form leaves a January day to January.
    data = FromJson<DailyChallengeData>(ToJson(data));
    // The 31 saved entries, the nine November days entered for January as well, and 5 December
    // entered for 25 January.
    EXPECT_EQ(data.PlayedChallenges.size(), 31 + 9 + 1);
    data.CompleteChallenge(2025y / 1 / 21);
    data = FromJson<DailyChallengeData>(ToJson(data));
    // The first form wrote 21 January and 1 December alike, as "2025121". Now completing one must
    // leave the other open.
    EXPECT_TRUE(data.IsCompleted(2025y / 1 / 21));
    EXPECT_FALSE(data.IsCompleted(2025y / 12 / 1));
    EXPECT_THAT(data.PendingRewards, ElementsAre("202511"));
}

class DailyChallenge : public ShellTest {
protected:
    // A player level at which the calendar opens. Winning a day must leave it unchanged.
    static constexpr int kOpenLevel = 12;

    DailyChallengeHandler& Handler() { return GetGame().daily.handler; }

    void OpenCalendar() {
        StartAt(kOpenLevel);
        Press("daily");
    }

    // Leaves one day to be won, so that this win completes the month. The days are written
    // straight into the data without being played, and saved here so that they outlast a restart.
    void CompleteAllBut(CalendarDate open) {
        for (int day = 1; day <= Handler().DaysTotal(open); ++day)
            if (day != dates::DayNumber(open))
                Handler().EditData().CompleteChallenge(dates::MonthOf(open) / day);
        Handler().Save();
    }

    // Leafs towards the past only: a month that is not before the one shown changes nothing. The
    // loop relies on each tap moving the calendar, so the month must not lie before the first one
    // on offer.
    void LeafBackTo(CalendarMonth month) {
        while (dates::MonthOf(Handler().CurrentDate()) > month)
            driver->TapControl("previous_month");
    }

    void PlaySelectedDay() {
        bool isDealt = false;
        const Owner listener;
        // Subscribed before the press, so that a deal that follows at once is not missed.
        GetGameplay().gameplayStarted.Subscribe(listener, [&] { isDealt = true; });
        Press("next");
        Await("the deal", [&] { return isDealt; });
        WaitForInput();
    }

    void WinSelectedDay() {
        PlaySelectedDay();
        GetGameplay().gameplayManager.Debug_WinGame();
        WaitForState("Daily");
        // The calendar still blocks input when it comes back after a win, and the pause lets it
        // finish.
        driver->Wait(2s);
    }
};

TEST_F(DailyChallenge, ADayIsRestoredWonAndTicked) {
    OpenCalendar();
    EXPECT_FALSE(CanTap("day_21"));
    Press("day_7");
    PlaySelectedDay();
    const std::string id = Board().Id;
    RestartAndWait();
    Press("daily");
    Press("day_7");
    PlaySelectedDay();
    EXPECT_EQ(Board().Id, id);
    // Still the first attempt, so the board was restored and not dealt again with the same level.
    EXPECT_EQ(Board().Attempt, 1);
    EXPECT_TRUE(Shows("7-Mar"));

    std::vector<int> dailyIds;
    TileList others;
    for (TileData* tile : Board().Tiles())
        tile->IsDailyChallenge() ? dailyIds.push_back(tile->ID()) : others.push_back(tile);
    // Clears away all but the tiles of the challenge, so that tapping those alone completes it.
    // The second call tells the game of the move that the first one made.
    GetGameplay().boardManager.MoveTilesToStock(others);
    GetGameplay().boardManager.OnTilesMovedToStock(others);
    driver->Wait(500ms);
    for (const int tile : dailyIds)
        driver->TapTile(tile);
    WaitForState("DailyTilesCollected");
    // The counter still shows the old value while this screen is open and goes up once the game is
    // back.
    EXPECT_TRUE(Shows("0/1"));
    WaitForState("Game");
    driver->Wait(100ms);
    EXPECT_TRUE(Shows("1/1"));

    std::optional<CalendarDate> wonDate;
    const Owner listener;
    Handler().OnLevelCompletedCallback.Subscribe(listener, [&](CalendarDate date) { wonDate = date; });
    WaitForState("Daily");
    EXPECT_EQ(wonDate, 2026y / 3 / 7);
    // The selection has moved on from the day that was won.
    EXPECT_EQ(Handler().CurrentDate(), 2026y / 3 / 20);
    EXPECT_FALSE(GetGameplay().inputBlockers.IsEmpty());
    driver->Wait(2s);
    EXPECT_TRUE(Shows("1/31"));
    EXPECT_THAT(Sent("day_complete", "daily_day"), ElementsAre("07-03-2026"));
    EXPECT_EQ(PlayerLevel(), kOpenLevel);
    // One entry despite two visits, under the id of the first board. The saved date is unpadded
    // with the year first, while the one sent above is padded with the day first.
    EXPECT_EQ(Json::parse(driver->Get("DailyChallengeData")).at("PlayedChallenges").dump(),
              fmt::format(R"([{{"date":"202637","id":"{}","completed":true}}])", id));

    driver->Back();
    EXPECT_EQ(StateName(), "Home");
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(DailyChallenge, JanuaryAndNovemberAreEarnedIndependently) {
    OpenCalendar();
    // 11 January and 1 November are a pair that unpadded ids would confuse. Each month lacks just
    // that day, so a mix-up would complete both with one win.
    CompleteAllBut(2025y / 1 / 11);
    CompleteAllBut(2025y / 11 / 1);
    LeafBackTo(2025y / 11);
    EXPECT_EQ(Handler().CurrentDate(), 2025y / 11 / 1);
    WinSelectedDay();
    EXPECT_EQ(StateName(), "DailyRewards");
    EXPECT_EQ(Handler().GetMonthProgress(2025y / 1 / 1), "30/31");

    // Unclaimed, it is offered again, although another month is selected by then.
    RestartAndWait();
    Press("daily");
    driver->Wait(500ms);
    EXPECT_TRUE(Shows("Nov-2025"));
    Press("next");
    EXPECT_EQ(StateName(), "DailyCollection");
    Press("close");

    LeafBackTo(2025y / 1);
    // January 2025 is the first month of the calendar.
    EXPECT_FALSE(CanTap("previous_month"));
    WinSelectedDay();
    EXPECT_TRUE(Shows("Jan-2025"));
    Press("next");
    Press("close");
    EXPECT_FALSE(CanTap("next"));

    RestartAndWait();
    // In the order in which they were claimed, not by date.
    EXPECT_THAT(Handler().Data().CollectedRewards, ElementsAre("202511", "20251"));
    EXPECT_FALSE(Handler().HasRewards());
    EXPECT_EQ(Handler().TotalMonthCompleted(), 2);
    EXPECT_THAT(Sent("month_complete", "month"), ElementsAre("11-2025", "01-2025"));
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(DailyChallenge, ItOpensAtItsLevelAndRemindsUntilTodayIsWon) {
    StartAt(kPlainLevel);
    Press("daily");
    EXPECT_EQ(StateName(), "Home");
    // One below unlock_level is already enough for the calendar to open.
    GetGame().framework.playerLevel.SetValue(Handler().GlobalConfig().unlock_level - 1);
    EXPECT_TRUE(Handler().HasNewChallenge());
    Press("daily");
    EXPECT_EQ(StateName(), "Daily");
    EXPECT_FALSE(Handler().HasNewChallenge());
    // Opening the calendar silenced the reminder for that day only, and the next day brings it
    // back.
    driver->Skip(24h);
    EXPECT_TRUE(Handler().HasNewChallenge());

    const auto delayAt = [this](std::chrono::minutes time) {
        // Moves the clock to the given local time of the current day, backwards too if need be.
        driver->Skip(sys_days(dates::Today()) + time - Clock::Current().LocalNow());
        return Handler().DailyChallengeDontMissNotification().value().delay;
    };
    // The reminder is due at 18:00, in seconds from now: one hour ahead at 17:00, and at 18:30 the
    // next day's, 23.5 hours or 84600 seconds ahead. The tolerance allows for the running clock.
    EXPECT_NEAR(delayAt(17h), 3600, 1);
    EXPECT_NEAR(delayAt(18h + 30min), 84600, 1);
    Handler().EditData().CompleteChallenge(dates::Today());
    EXPECT_FALSE(Handler().DailyChallengeDontMissNotification());
}

TEST_F(DailyChallenge, WithNoLevelToPickTheCalendarStays) {
    OpenCalendar();
    // First no bucket at all, then one that yields no level.
    for (const std::vector<int>& buckets : {std::vector<int>{}, {339}}) {
        GetGameplay().dailyChallengeConfig.Edit().buckets = buckets;
        const int errors = driver->ErrorCount();
        Press("next");
        EXPECT_EQ(StateName(), "Daily");
        EXPECT_GT(driver->ErrorCount(), errors);
        // The day must not be tied to a level that could not be dealt, or it would stay unplayable
        // later.
        EXPECT_TRUE(Handler().Data().PlayedChallenges.empty());
    }
}

TEST_F(DailyChallenge, ALevelThatIsGoneOrNoLongerOfferedIsPickedAgain) {
    OpenCalendar();
    Handler().EditData().AddPlayedChallenge(dates::Today(), "2019999");
    PlaySelectedDay();
    // Whichever of the two buckets the current level is not in, so that the restart cannot keep
    // that level.
    const int otherBucket = LevelLine::BucketOf(std::stoi(Board().Id)) == 201 ? 202 : 201;
    GetGameplay().dailyChallengeConfig.Edit().buckets = {otherBucket};
    GetGameplay().gameplayManager.RestartGame("settings");
    EXPECT_EQ(LevelLine::BucketOf(std::stoi(Board().Id)), otherBucket);
    // The day keeps its own number whichever level is picked for it.
    EXPECT_EQ(Board().Level, Handler().GetLevel(dates::Today()));
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(DailyChallenge, AClockSetBackBeforeTheFirstMonthBreaksNothing) {
    OpenCalendar();
    Press("close");
    Clock::Current().Skip(-std::chrono::years(3));
    driver->WaitUntil([this] { return CanTap("daily"); });
    Press("daily");
    EXPECT_EQ(Handler().CurrentDate(), dates::Today());
    // With today before the first month, there is nothing to leaf to in either direction.
    EXPECT_FALSE(CanTap("previous_month") || CanTap("next_month"));
    WinSelectedDay();
    Press("collection");
    EXPECT_TRUE(Shows("Jan-2025"));
    EXPECT_EQ(driver->ErrorCount(), 0);
}

} // namespace
} // namespace zolvane
