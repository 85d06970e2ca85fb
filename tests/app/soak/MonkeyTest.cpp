#include "app/LevelTest.h"

#include <cstdlib>
#include <random>

namespace zolvane {
namespace {

/// Set ZOLVANE_MONKEY_ACTIONS to run for longer by hand, and ZOLVANE_MONKEY_SEED to replay one seed.
constexpr int kActions = 2000;

int ActionCount() {
    const char* count = std::getenv("ZOLVANE_MONKEY_ACTIONS");
    return count ? std::atoi(count) : kActions;
}

/// Taps anywhere and on controls, holds, goes back, pauses, jumps the clock and goes offline, at random. Whatever
/// it did, the player can always get back to a level and play it.
class MonkeyTest : public LevelTest, public testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        const char* seed = std::getenv("ZOLVANE_MONKEY_SEED");
        dice.seed(seed ? static_cast<unsigned>(std::atoll(seed)) : GetParam());
        options.engine.randomSeed = static_cast<std::uint32_t>(dice());
        StartAt(kPlainLevel);
        Listen();
    }

    /// After every start, since each builds a new log.
    void Listen() {
        GetEngine().log.OnEntry.Subscribe(listener, [this](const LogEntry& entry) {
            if (entry.severity >= LogSeverity::Error)
                ADD_FAILURE() << "at action " << action << ": " << entry.line;
        });
    }

    int Roll(int sides) { return static_cast<int>(dice() % static_cast<unsigned>(sides)); }
    Elapsed Some(Elapsed most) { return most * Roll(1000) / 1000; }

    Vec2 Anywhere() {
        const Vec2 window = GetEngine().scenes.Current().GetScreen().pixels;
        return {static_cast<float>(Roll(static_cast<int>(window.x))),
                static_cast<float>(Roll(static_cast<int>(window.y)))};
    }

    void Act() {
        const int roll = Roll(100);
        if (roll < 30) {
            driver->Tap(Anywhere());
        } else if (roll < 65) {
            const std::vector<ReachableControl> controls = driver->Controls();
            if (!controls.empty())
                driver->Tap(controls[Roll(static_cast<int>(controls.size()))].position);
        } else if (roll < 75) {
            Hold();
        } else if (roll < 83) {
            driver->Back();
        } else if (roll < 88) {
            driver->Pause();
            driver->Wait(Some(10min));
            driver->Resume();
        } else if (roll < 93) {
            constexpr Elapsed kLongestJump = 72h;
            driver->Skip(Some(kLongestJump));
        } else if (roll < 96) {
            isOffline = !isOffline;
            driver->GetGame().framework.reachability.SetFakeNoInternet(isOffline);
        } else {
            driver->Wait(Some(2s));
        }
        driver->Wait(Some(100ms));
    }

    void Hold() {
        const Vec2 place = Anywhere();
        driver->MoveFinger(0, Driver::FingerAction::Down, place);
        driver->Wait(Some(1s));
        driver->MoveFinger(0, Driver::FingerAction::Up, place);
    }

    /// As a player would: close or go back until home shows, then play on.
    void ExpectAWayBackToALevel() {
        driver->GetGame().framework.reachability.SetFakeNoInternet(false);
        constexpr int kMostSteps = 60;
        for (int step = 0; step < kMostSteps && !(StateName() == "Home" && CanTapNext()); ++step) {
            if (CanTap("close"))
                driver->TapControl("close");
            else
                driver->Back();
            driver->Wait(700ms);
        }
        ASSERT_EQ(StateName(), "Home");
        ASSERT_TRUE(CanTapNext());
        driver->TapControl("next");
        Await("a tile that takes a tap", [this] {
            return StateName() == "Game" && !GetGameplay().inputs.GameplayBlocked() &&
                   !TileUtils::Where(Board().BoardTiles(), &TileData::IsInteractable).empty();
        });
    }

    bool CanTapNext() { return CanTap("next"); }
    bool CanTap(std::string_view control) {
        return std::ranges::count(driver->Controls(), control, &ReachableControl::name) > 0;
    }

    std::mt19937 dice;
    int action = 0;
    bool isOffline = false;
    const Owner listener;
};

TEST_P(MonkeyTest, AlwaysLeavesAWayBackToALevel) {
    const int actions = ActionCount();
    for (action = 1; action <= actions && !HasFatalFailure(); ++action) {
        try {
            Act();
        } catch (const CommandError&) {
            // What a finger could not do either, such as tapping while an ad covers the game.
        }
        if (driver->HasQuit()) {
            Start();
            WaitForMainScene();
            Listen();
        }
    }
    ExpectAWayBackToALevel();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u));

} // namespace
} // namespace zolvane
