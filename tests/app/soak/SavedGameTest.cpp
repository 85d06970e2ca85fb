#include "app/shell/ShellTest.h"

#include <cstdlib>

namespace zolvane {
namespace {

/// A save made by this version of the game, in tests/app/soak/save/: what the data directory holds after three levels
/// won, a jump to level 30, tiles spent in the grove, the daily level of 7 March won and a level left with two tiles in
/// the tank. `expected.json` beside it says what it must bring back. The analytics log is left out.
///
/// The recipe runs with every test run, into a scratch folder, so that it stays playable. To make the kept save again,
/// after a change of format that old saves must not be held to:
///     ZOLVANE_MAKE_SAVE_FIXTURE=1 build/dev/bin/app_tests --gtest_filter='SavedGameTest.TheRecipeOfTheKeptSavePlays'
class SavedGameTest : public ShellTest {
protected:
    static constexpr int kJumpLevel = 30;
    /// All of them: tiles in hand would take the player into the grove at every start.
    static constexpr int kGroveTiles = 15;

    static std::filesystem::path Fixture() { return FixturePath("app/soak/save"); }

    std::filesystem::path MadeSave() const {
        return std::getenv("ZOLVANE_MAKE_SAVE_FIXTURE") != nullptr ? Fixture() : folder.Path() / "made";
    }

    void WinALevel() {
        EnterLevel();
        ClearBoard();
        WaitForState("Win");
        RestartAndWait();
    }

    void WinTheDailyLevel() {
        Press("daily");
        Press("day_7");
        bool isDealt = false;
        const Owner listener;
        GetGameplay().gameplayStarted.Subscribe(listener, [&] { isDealt = true; });
        Press("next");
        Await("the deal", [&] { return isDealt; });
        WaitForInput();
        GetGameplay().gameplayManager.Debug_WinGame();
        WaitForState("Daily");
        CloseUntilHome();
    }

    /// Features introduce themselves on the way, at this level.
    void CloseUntilHome() {
        constexpr int kMostPopups = 10;
        for (int step = 0; step < kMostPopups && !(StateName() == "Home" && CanTap("next")); ++step) {
            CanTap("close") ? Press("close") : driver->Back();
            driver->Wait(1s);
        }
        WaitForState("Home");
    }

    std::string Grove() { return driver->Get(GetGame().grove.data.Key()); }

    /// Starts on a copy of the kept save with those pages zeroed, checks what it brings back, and wins the level in
    /// play.
    void LoadAndPlayOn(std::initializer_list<std::size_t> zeroedPages) {
        constexpr std::size_t kPageSize = 4096;
        const Json expected = Json::parse(ReadFile(Fixture() / "expected.json"));
        std::filesystem::create_directories(options.engine.dataDirectory);
        for (const auto& file : std::filesystem::directory_iterator(Fixture()))
            if (file.path().filename() != "expected.json")
                std::filesystem::copy(file.path(), options.engine.dataDirectory / file.path().filename());
        const std::filesystem::path save = options.engine.dataDirectory / "preferences.db";
        std::string content = ReadFile(save);
        for (const std::size_t page : zeroedPages)
            content.replace((page - 1) * kPageSize, kPageSize, kPageSize, '\0');
        WriteFile(save, content);
        // Only the damage itself is an error.
        const int errors = zeroedPages.size() == 0 ? 0 : 1;

        options.engine.now = *options.engine.now + 24h;
        StartAndWait();
        EXPECT_EQ(PlayerLevel(), expected.at("level"));
        EXPECT_EQ(Json::parse(Grove()), expected.at("grove"));
        EXPECT_EQ(Json::parse(driver->Get("DailyChallengeData")).at("PlayedChallenges"), expected.at("daily"));

        CloseUntilHome();
        Press("next");
        WaitForState("Game");
        Await("the restored tank", [&] { return ShownTank() == expected.at("tank").get<std::vector<int>>(); });
        EXPECT_EQ(Board().Id, expected.at("board"));
        WaitForInput();
        // A wisdom piece lies on this level, and its popup stops the play until it is dismissed.
        for (;;) {
            ClearBoard();
            Await("the win or the piece", [this] { return StateName() == "Win" || StateName() == "WisdomFirstPiece"; });
            if (StateName() == "Win")
                break;
            // It cannot be dismissed at once.
            driver->Wait(2s);
            Press("next");
            WaitForState("Game");
            WaitForInput();
        }
        EXPECT_EQ(PlayerLevel(), expected.at("level").get<int>() + 1);
        EXPECT_EQ(driver->ErrorCount(), errors);
    }

    /// Two tiles of a match, which stay in the tank.
    std::vector<int> LeaveTwoTilesInTheTank() {
        EnterLevel();
        const TileList hint = Board().HintMove(false, Board().Seed, false);
        const std::vector<int> taken{hint.at(0)->ID(), hint.at(1)->ID()};
        Take(taken);
        return taken;
    }
};

TEST_F(SavedGameTest, TheRecipeOfTheKeptSavePlays) {
    StartAt(kPlainLevel);
    for (int level = 0; level < 3; ++level)
        WinALevel();
    GetGame().framework.playerLevel.SetValue(kJumpLevel);
    RestartAndWait();
    GetGame().grove.handler.AddTiles(kGroveTiles);
    GetGame().grove.handler.SpendTiles(kGroveTiles);
    WinTheDailyLevel();
    const std::vector<int> tank = LeaveTwoTilesInTheTank();
    const Json expected{{"level", PlayerLevel()},
                        {"board", Board().Id},
                        {"tank", tank},
                        {"grove", Json::parse(Grove())},
                        {"daily", Json::parse(driver->Get("DailyChallengeData")).at("PlayedChallenges")}};
    ASSERT_EQ(driver->ErrorCount(), 0);
    driver->Quit();
    // Closing the store folds its journal into the one file.
    driver.reset();

    const std::filesystem::path made = MadeSave();
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    for (const auto& file : std::filesystem::directory_iterator(options.engine.dataDirectory))
        if (file.path().filename() != "events.jsonl")
            std::filesystem::copy(file.path(), made / file.path().filename());
    WriteFile(made / "expected.json", expected.dump(2) + "\n");
}

TEST_F(SavedGameTest, LoadsAndPlaysOn) {
    LoadAndPlayOn({});
}

TEST_F(SavedGameTest, LoadsAndPlaysOnThoughTheRootOfItsTableIsLost) {
    // The second page of the file holds the root of the table, which leads to every entry.
    LoadAndPlayOn({2});
}

} // namespace
} // namespace zolvane
