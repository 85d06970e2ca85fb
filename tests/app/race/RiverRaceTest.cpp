/*
 * Plays the river race through the running app, with its screens, buttons, restarts and clock.
 * Remote values set up a race of two levels with a short duration and cooldown, and the helpers
 * bring the app to the home screen or into a level with the race joined. From there the tests
 * either win on the board or report results straight to the race system, and then read the state,
 * the bomb stock and the stored data. A logged error fails the test at its end.
 */
#include "app/shell/ShellTest.h"
#include "engine/core/Clock.h"

namespace zolvane {
namespace {

class RiverRaceTest : public ShellTest {
protected:
    // Times are in seconds: the race lasts one hour and the cooldown ten minutes, which the spans
    // given to Pass are chosen to reach or exceed. The seven bombs are what the tests look for as
    // bombs + 7.
    static constexpr std::string_view kShortRace = R"({"river_race": {
        "active": true, "min_level": 2, "duration": 3600, "cooldown": 600, "levels_per_race": 2,
        "prize_1st": {"itemEntries": [{"item": "bomb", "amount": 7}]}}})";

    void StartWithRace() {
        SetRemoteValues(kShortRace);
        StartAt(6);
        driver->Wait(1.1s);
    }
    void JoinAndEnterLevel() {
        StartWithRace();
        // Opening the main state directly skips the popup that offers the race and leaves the
        // player joined, so wins count from here on.
        Race().ShowMainState(false);
        driver->Wait(0.4s);
        Press("close");
        EnterLevel();
    }
    RiverRaceSystem& Race() { return GetGame().riverRace.system; }
    RiverRaceState State() { return Race().Data().State; }
    int Bombs() { return std::stoi(driver->Get("PowerUps_Stock_bomb")); }
    void PressWhenReady(std::string_view control) {
        Await(control, [&] { return CanTap(control); });
        Press(control);
    }
    void WinLevel() {
        Deal("AAA");
        Take({0, 1, 2});
    }
    void Pass(Elapsed span) {
        // Skip moves the clock in one jump; the wait after it lets the app run and notice the new
        // time.
        driver->Skip(span);
        driver->Wait(1.1s);
    }
    void TearDown() override { EXPECT_EQ(driver->ErrorCount(), 0); }
};

TEST_F(RiverRaceTest, RunsFromItsPopupToThePrizeAndTheNextRace) {
    StartWithRace();
    EnterLevel();
    WinLevel();
    WaitForState("Win");
    EXPECT_EQ(Race().LevelsLeft(), 2) << "a race that has not been joined counts nothing";
    PressWhenReady("next");
    WaitForState("RiverRaceStarted");
    PressWhenReady("next");
    EXPECT_EQ(StateName(), "RiverRace");
    Press("next");
    WaitForInput();

    // Reported without a board, this is the first of the two levels; the board won next is the
    // second and ends the race.
    Race().OnGameWon();
    WinLevel();
    WaitForState("RiverRace");
    const int bombs = Bombs();
    PressWhenReady("close");
    EXPECT_EQ(StateName(), "Rewards");
    PressWhenReady("next");
    WaitForState("Win");
    EXPECT_EQ(Bombs(), bombs + 7);

    // The second start shows that the cooldown was stored, and the last check that the prize is
    // not paid again.
    RestartAndWait();
    EXPECT_EQ(State(), RiverRaceState::Cooldown);
    Pass(10min);
    EXPECT_EQ(State(), RiverRaceState::New);
    EXPECT_EQ(Bombs(), bombs + 7);
}

TEST_F(RiverRaceTest, AnUnclaimedPrizeOutlastsTheCooldownAndARestart) {
    JoinAndEnterLevel();
    Race().OnGameWon();
    Race().OnGameWon();
    // The prize is still unclaimed here, and asking for the cooldown must not lose it.
    Race().TrySetCooldown(false);
    const int bombs = Bombs();
    RestartAndWait();
    // Two hours are 7200 seconds, more than the race and its cooldown together, 3600 + 600.
    Pass(2h);
    PressWhenReady("riverrace");
    Press("close");
    Press("next");
    EXPECT_EQ(StateName(), "Rewards");
    // The app restarts while the rewards are on screen, before they are dismissed, and the bombs
    // must be there exactly once.
    RestartAndWait();
    EXPECT_EQ(Bombs(), bombs + 7);
    EXPECT_FALSE(Race().HasUnclaimedPrize());
}

TEST_F(RiverRaceTest, TheRestartButtonAsksFirst) {
    JoinAndEnterLevel();
    Press("restart");
    EXPECT_TRUE(Shows("Abandon race"));
    driver->Back();
    driver->Wait(0.4s);
    EXPECT_EQ(StateName(), "Game");
    EXPECT_TRUE(Race().IsInProgress());

    // Going back dropped the question, so the first press asks again and the second one confirms.
    Press("restart");
    Press("restart");
    EXPECT_TRUE(Shows("Run aground"));
    Press("next");
    WaitForState("Game");
    EXPECT_EQ(State(), RiverRaceState::Cooldown);
    EXPECT_EQ(driver->Get("NoMoves_ShownCount"), "0");
}

TEST_F(RiverRaceTest, AStuckPlayerIsAskedToo) {
    JoinAndEnterLevel();
    // The first eight tiles are all different, so taking them in order fills the tank without a
    // match.
    Deal("ABCDEFGHAABBCCDDEEFFGGHH");
    for (int id = 0; StateName() == "Game" && !Board().IsTankFull(); ++id)
        Take({id});
    WaitForState("NoMoves");
    driver->Wait(2s);
    Press("restart");
    EXPECT_TRUE(Race().IsInProgress());
    Press("restart");
    EXPECT_EQ(StateName(), "RiverRace");
    Press("close");
    WaitForState("Game");
    EXPECT_TRUE(ShownTank().empty());
    EXPECT_EQ(driver->Get("NoMoves_ShownCount"), "1");
}

TEST_F(RiverRaceTest, TheShuffleOfferedWithTheQuestionIsKeptAcrossAKill) {
    JoinAndEnterLevel();
    // The app is started anew at several moments after the tap, from at once to 640 ms later, and
    // the outcome must be the same each time.
    for (const Elapsed moment : {Elapsed(0), Elapsed(300ms), Elapsed(640ms)}) {
        SCOPED_TRACE(moment.count());
        Deal("ABCDEFGHAABBCCDDEEFFGGHH");
        Take({0, 1, 2, 3, 4, 5, 6});
        WaitForState("NoMoves");
        driver->Wait(2s);
        Press("restart");
        ASSERT_TRUE(CanTap("shuffle"));
        const int attempt = Board().Attempt;
        const std::string shuffles = driver->Get("PowerUps_Stock_shuffle");
        driver->TapControl("shuffle");
        driver->Wait(moment);

        StartAndWait();
        EnterLevel();
        // Seven tiles were taken and the shuffle gives three back: 7 - 3 = 4.
        EXPECT_EQ(ShownTank().size(), 4u);
        EXPECT_EQ(Board().GetPowerUpUsage(PowerUps::Shuffle), 1);
        EXPECT_EQ(Board().Attempt, attempt);
        EXPECT_EQ(std::stoi(driver->Get("PowerUps_Stock_shuffle")), std::stoi(shuffles) - 1);
        EXPECT_TRUE(Race().IsInProgress());
    }
}

TEST_F(RiverRaceTest, OfflineNothingCountsAndTimeStillRunsOut) {
    JoinAndEnterLevel();
    InternetReachability& reachability = GetGame().framework.reachability;
    reachability.SetFakeNoInternet(true);
    Await("offline", [&] { return !reachability.HasInternet(); });
    const std::string before = driver->Get("RiverRace_Data");
    Race().OnGameWon();
    Race().OnGameLost();
    // The race lasts one hour, so it runs out while offline, yet the stored data may not change
    // until later.
    Pass(2h);
    EXPECT_EQ(driver->Get("RiverRace_Data"), before);

    RestartAndWait();
    EnterLevel();
    WinLevel();
    WaitForState("Win");
    PressWhenReady("next");
    WaitForState("RiverRaceEnded");
    driver->Wait(0.5s);
    EXPECT_TRUE(Shows("Time is up"));
    Press("next");
    EXPECT_EQ(StateName(), "Game");
    EXPECT_EQ(State(), RiverRaceState::Cooldown);
}

} // namespace
} // namespace zolvane
