/*
 * Plays levels with dice-driven taps and checks the board against its own rules along the way. Act
 * picks one move per step and a short pause; after it come checks that hold in mid-animation, and
 * at regular rests the views are compared with the model. SetUp has to come first, because it
 * fills the level list, the event subscriptions and the table of control positions that later taps
 * rely on. The lesson variant swaps the levels and a few virtual hooks and runs the same steps on
 * tutorials.
 */
#include "app/LevelTest.h"
#include "engine/scene/Camera.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/UIView_Tile.h"

#include <map>
#include <random>
#include <set>

namespace zolvane {
namespace {

/// Every level has ice, face-down tiles and plenty of fireworks.
constexpr const char* kWildLevels = R"({"onboarding": [], "after_onboarding": [
    {"id": 1, "type": "generated", "buckets": [500], "tile_scheme": 1, "difficulty": "Easy",
     "effect_tiles": {"memory": [3, 6], "firework": [4, 5]}}]})";

/// The shipped lessons, each its own player level, and all of them early enough for the clear-bar help.
constexpr const char* kLessonLevels = R"({"onboarding": [
    {"id": 1, "type": "specific", "levels": [1], "difficulty": "VeryEasy", "tutorial": "first_level"},
    {"id": 2, "type": "specific", "levels": [4], "difficulty": "Easy", "tutorial": "effect_tiles"},
    {"id": 3, "type": "specific", "levels": [2], "difficulty": "VeryEasy", "tutorial": "flowers"},
    {"id": 4, "type": "specific", "levels": [3], "difficulty": "VeryEasy", "tutorial": "seasons"}],
    "after_onboarding": []})";
// Has to equal the number of entries under "onboarding" above: NextPlayerLevel rolls 0 to 3 from
// it, so a fifth lesson would not be rolled until this is raised.
constexpr int kLessonCount = 4;

/// An impatient player, who taps tiles, power-ups, restart and back without waiting for anything to finish.
class RandomPlayTest : public LevelTest, public testing::WithParamInterface<unsigned> {
protected:
    // SetUp asks for this after the game has started, and the call is virtual, so a derived test's
    // levels take effect without a SetUp of its own.
    virtual const char* Levels() const { return kWildLevels; }
    // The player level set before FindTheWayBack starts a game. Setting it again each time undoes
    // the progress that a win brings.
    virtual int NextPlayerLevel() { return kPlainLevel; }
    /// Before the test's own levels are in place.
    virtual void OnStarted() {}
    // Runs between the rest and the check for blocked input, so an override can dismiss whatever
    // still waits for the player.
    virtual void OnSettled() {}
    /// A lesson lifts its tiles towards the eye, and lets some covered ones be taken.
    virtual bool IsInLesson(const TileData& /*tile*/) { return false; }

    void SetUp() override {
        // The same parameter seeds the engine and the dice below, so a failing run can be repeated
        // by its number. It has to be set before StartAt.
        options.engine.randomSeed = GetParam();
        StartAt(kPlainLevel);
        OnStarted();
        GetGameplay().levelsProgression.SetValue(FromJson<LevelsProgressionData>(Levels()));
        GetGameplay().autoCompleteConfig.SetValue({.enabled = true, .min_level = 1, .max_tiles = 12});
        PowerUpsWiring& powerUps = driver->GetGame().powerUps;
        // 999 is more than a run asks for: 23 rolls in 100 tap a power-up, about 460 taps in 2000
        // steps, shared among the kinds.
        for (const PowerUps powerUp : kPowerUps)
            powerUps.handler.GetResource(powerUp).SetValue(999);

        // The names gathered in seen have to match the strings the tests look for, or a run goes
        // on to its upper limit and then fails.
        powerUps.handler.OnPowerUpUsedEvent.Subscribe(listener, [this](PowerUps each) { seen.emplace(KeyOf(each)); });
        GetGameplay().boardManager.OnFireworkUsedEvent.Subscribe(listener, [this] { seen.insert("firework"); });
        GetGameplay().gameplayFinished.Subscribe(listener, [this] { seen.insert("leave"); });
        // A first attempt fires this event too, so a restart is told by an attempt number above 1.
        GetGameplay().boardInitialized.Subscribe(listener, [this] {
            if (Board().Attempt > 1)
                seen.insert("restart");
        });
        EnterLevel();
        // emplace keeps a name that is already there. In the lessons the places learnt by
        // OnStarted therefore stay, and this adds just the ones that were missing.
        for (const ReachableControl& control : driver->Controls())
            controlPositions.emplace(control.name, control.position);
    }

    // Gives 0 to sides - 1, and sides must not be 0, so callers rule out empty lists first. The
    // remainder of the raw generator output is the same on every standard library, which
    // std::uniform_int_distribution does not promise.
    unsigned Roll(std::size_t sides) { return static_cast<unsigned>(dice() % sides); }

    // On an open board the roll means: 0 to 61 a wanted tile, 62 to 73 any tile on the board, 74
    // to 96 a power-up, 97 close, 98 and 99 restart. In any other state, or under an ad or the
    // store, the roll is dropped and the step goes into getting back.
    void Act() {
        const unsigned roll = Roll(100);
        if (StateName() != "Game" || IsCovered())
            FindTheWayBack();
        else if (roll < 62)
            TapOneOf(WantedTiles());
        else if (roll < 74)
            TapOneOf(Board().BoardTiles());
        else if (roll < 97)
            TapControl(KeyOf(kPowerUps[Roll(kPowerUps.size())]));
        else
            TapControl(roll == 97 ? "close" : "restart");
        // Waits 0, 80 or 160 ms. With 0 the next step's tap follows directly on this one.
        driver->Wait(Roll(3) * 80ms);
    }

    /// Free tiles that get the level somewhere.
    TileList WantedTiles() {
        // HintMove is asked only while the board has tiles. Its answer may still hold tiles that
        // cannot be taken, hence the filter; if nothing is left, TapOneOf lets the step pass
        // without a tap.
        const TileList hint = Board().HasAnyTileOnBoard() ? Board().HintMove(false, -1, true) : TileList();
        return TileUtils::Where(hint, &TileData::IsInteractable);
    }

    /// On its middle, whatever lies there.
    void TapOneOf(const TileList& tiles) {
        // Roll(0) would divide by zero.
        if (tiles.empty())
            return;
        // Tiles have world positions while taps need screen positions, so the point goes through a
        // camera fitted to the current window.
        const Screen& window = GetEngine().scenes.Current().GetScreen();
        driver->Tap(Camera::Fitting(window).WorldToScreen(View().GetTilePosition(*tiles[Roll(tiles.size())]), window));
    }

    /// Where it was when the game began, whether it can be reached now or not.
    void TapControl(std::string_view name) { driver->Tap(controlPositions.at(std::string(name))); }

    // From Home and Win a new game is started directly. Elsewhere a random reachable control is
    // tapped, and a player still stuck in NoMoves after that restarts one time in six.
    void FindTheWayBack() {
        if (StateName() == "Home" || StateName() == "Win") {
            // Or features would unlock, and their popups take over.
            driver->GetGame().framework.playerLevel.SetValue(NextPlayerLevel());
            GetGameplay().gameplayManager.PlayProgression("home");
            return;
        }
        driver->Wait(500ms);
        // The controls are read after the wait, so the tap goes to something reachable now. An
        // empty list leaves the step without a tap.
        if (const std::vector<ReachableControl> controls = driver->Controls(); !controls.empty())
            driver->Tap(controls[Roll(controls.size())].position);
        // Stumbling about in popups and shops would use up the steps.
        if (StateName() == "NoMoves" && Roll(6) == 0 && !IsCovered())
            GetGameplay().gameplayManager.RestartGame("no_more_moves");
    }

    /// Holds at any moment.
    void ExpectNoTileLostOrDoubled() {
        // Tiles leave play in whole matches, so each face in play must come to a multiple of
        // kMatchSize. With matches of 3, for example, 7 tiles of one face leave a remainder of 1
        // and fail.
        const TileList inPlay = TileUtils::Where(
            Board().Tiles(), [](const TileData& tile) { return !tile.IsInStock() && !tile.IsFloatingItem(); });
        for (const TileList& group : TileUtils::GroupByMatchKey(inPlay))
            EXPECT_EQ(group.size() % kMatchSize, 0u) << "the face of tile " << group.front()->ID();
        // emplace returns false for a cell that is already taken. Tiles in the tank are among
        // those checked, so they too must keep a cell that no other tile has.
        std::set<std::tuple<int, int, int>> cells;
        for (const TileData* tile : inPlay)
            EXPECT_TRUE(cells.emplace(tile->X(), tile->Y(), tile->Layer()).second) << "the cell of tile " << tile->ID();
        // A negative value would mean that the tank holds more tiles than it has room for.
        EXPECT_GE(Board().TankSpaceLeft(), 0);
    }

    // Waits for more than 45 quiet polls in a row; a single busy one sets the count back to 0, so
    // a short gap between two animations does not pass for rest. It also returns when an ad or the
    // store covers the game, so the caller has to ask IsCovered afterwards.
    void Settle() {
        constexpr int kQuietFrames = 45;
        int quiet = 0;
        Await("everything to settle", [&] {
            const bool isBusy = !GetGameplay().inputBlockers.IsEmpty() || View().TankHasAnimatedTiles();
            quiet = isBusy ? 0 : quiet + 1;
            return quiet > kQuietFrames || IsCovered();
        });
    }

    // Makes sense only on a settled board, since a tile in flight is at neither its old place nor
    // its new one. The tank is compared as a list, so the order of its tiles counts too.
    void ExpectViewToShowModel() {
        EXPECT_EQ(ShownTank(), TileUtils::IdsOf(Board().TankTiles()));
        for (const TileData* tile : Board().Tiles()) {
            SCOPED_TRACE(testing::Message() << "tile " << tile->ID());
            ExpectInItsPlace(*tile, *View().GetTileView(tile->ID()));
        }
    }

    void ExpectInItsPlace(const TileData& tile, const UIView_Tile& view) {
        constexpr float kTolerance = 0.5f;
        const BoardManager& manager = GetGameplay().boardManager;
        const Node& node = view.GetNode();
        if (tile.IsOnBoard()) {
            // Tiles lifted by a lesson are let off the checks of place and freedom, but not those
            // of scale and taps below.
            if (!IsInLesson(tile)) {
                const Vec3 place = manager.GetPositionByGridPosition(tile.GridPosition());
                EXPECT_LT(glm::distance(node.LocalPosition(), place), kTolerance);
                EXPECT_EQ(tile.IsInteractable(), tile.TopFree() && !tile.IsFrozen());
            }
            EXPECT_NEAR(node.LocalScale().x, manager.GetTileScale(), kTolerance);
            // Once any tile is forced, the others must refuse taps. A free, clickable tile that is
            // not forced is expected to block clicks as long as a forced one exists, and to take
            // them again afterwards.
            const bool isWanted = tile.IsForcedClick() || !Board().HasAnyTileToForceClick();
            EXPECT_EQ(view.BlockClick(), !(tile.IsInteractable() && tile.IsClickable() && isWanted))
                << "whether it takes taps";
        } else if (tile.IsInTank()) {
            EXPECT_TRUE(View().Tank().GetNode().WorldBounds().Contains(Vec2(node.WorldPosition())));
            EXPECT_NEAR(node.LocalScale().x, UIView_Tank::TileScale, kTolerance);
        } else {
            // Neither on the board nor in the tank: the tile has either shrunk to almost nothing
            // or lies where the stock is.
            EXPECT_TRUE(node.LocalScale().x < kTolerance ||
                        glm::distance(node.WorldPosition(), View().StockPosition()) < kTolerance);
        }
    }

    void CheckOnceSettled() {
        Settle();
        // Asked after the rest, because the game may have moved on to another screen while it
        // settled.
        if (StateName() != "Game" || IsCovered())
            return;
        if (Board().GameFinished()) {
            WaitForState("Win");
            return;
        }
        OnSettled();
        // ASSERT leaves just this function; the loop in the test stops because it asks HasFailure
        // before the next step.
        ASSERT_FALSE(GetGameplay().inputs.GameplayBlocked())
            << "blockers: " << testing::PrintToString(GetGameplay().inputBlockers.Names())
            << ", paused: " << GetGameplay().inputs.GameplayPaused() << ", lesson: " << Board().TutorialId
            << ", clear-bar help: " << driver->GetGame().powerUps.clearBarTutorialActive.Value();
        ExpectViewToShowModel();
        // Comes after the comparison of the views, which needs the board still open. With no tile
        // left to take, the game has to reach NoMoves by itself.
        if (!GetGameplay().boardManager.CanTakeAnyTile())
            WaitForState("NoMoves");
    }

    // An ad or the store can lie over the game while the state is still "Game", so callers test
    // both.
    bool IsCovered() {
        const Services& services = driver->GetGame().services;
        return services.adNetwork.IsCoveringGame() || services.store.IsCoveringGame();
    }

    UIView_Board& View() { return GetGameplay().boardManager.BoardView(); }

    std::mt19937 dice{GetParam()};
    std::set<std::string> seen;
    // Filled while a level is open. TapControl reads it with at(), which throws for an unknown
    // name, so a control that Act may tap has to be reachable at that moment.
    std::map<std::string, Vec2> controlPositions;
    // Declared after seen and so destroyed before it, as the subscribed callbacks write into seen.
    const Owner listener;
};

TEST_P(RandomPlayTest, NoMixOfTapsPowerUpsRestartsAndLeavingBreaksTheBoard) {
    const std::set<std::string> everything{"shuffle",    "hint",     "undo",    "bomb",
                                           "extra_slot", "firework", "restart", "leave"};
    constexpr int kLeastSteps = 420;
    constexpr int kMostSteps = 2000;
    constexpr int kStepsBetweenRests = 35;
    // The limit is worked out anew for each step. A run that has seen everything early stops after
    // 420; one that meets its last missing event at step 700 stops there, and 2000 is the end in
    // any case.
    for (int step = 1; step <= (seen == everything ? kLeastSteps : kMostSteps) && !HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        Act();
        ExpectNoTileLostOrDoubled();
        // 420 is 12 times 35, so even the shortest full run ends with a check at rest.
        if (step % kStepsBetweenRests == 0)
            CheckOnceSettled();
    }
    EXPECT_EQ(driver->ErrorCount(), 0);
    EXPECT_EQ(seen, everything);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1u));

/// The same player in the lessons, who taps wherever the lesson does not want a tap too.
class LessonPlayTest : public RandomPlayTest {
protected:
    const char* Levels() const override { return kLessonLevels; }

    /// A lesson hides some controls, or covers them, so their places are learnt on a shipped level first.
    void OnStarted() override {
        EnterLevel();
        for (const ReachableControl& control : driver->Controls())
            controlPositions.emplace(control.name, control.position);
        // The base SetUp enters a level again once the lessons are in place, so this one has to be
        // left first.
        GetGameplay().gameplayManager.LeaveGameplay();
    }

    void SetUp() override {
        RandomPlayTest::SetUp();
        GetGame().powerUps.clearBarTutorialActive.Subscribe(listener, [this] {
            if (GetGame().powerUps.clearBarTutorialActive.Value())
                seen.insert("clear_bar");
        });
        GetGameplay().boardInitialized.Subscribe(listener, [this] {
            if (!Board().TutorialId.empty())
                seen.insert(Board().TutorialId);
        });
        // The base SetUp entered its board before the subscription above existed, so that board's
        // lesson is noted by hand. An empty id does no harm, as the test only asks whether certain
        // names are present.
        seen.insert(Board().TutorialId);
        // A player who matches as fast as this one seldom leaves only two slots free.
        GetGame().guidance.clearBarTutorialConfig.Edit().empty_slots = kClearBarFreeSlots;
        AllowClearBarHelp();
    }

    int NextPlayerLevel() override {
        AllowClearBarHelp();
        return static_cast<int>(Roll(kLessonCount));
    }

    /// It has its full say once a game, so it is let in again whenever the player comes back.
    void AllowClearBarHelp() { GetGame().guidance.clearBarTutorialCounter.SetValue(0); }

    /// The help waits for a tap on its fader.
    void OnSettled() override {
        // If the board is blocked while the help is not on show, nothing is tapped, and the
        // assertion that follows in CheckOnceSettled reports the blockers.
        if (GetGameplay().inputs.GameplayBlocked() && GetGame().powerUps.clearBarTutorialActive.Value()) {
            driver->Tap(controlPositions.at("restart") + Vec2(0, kFaderTapDrop));
            // The tap sets things moving again, and the views are compared right after this
            // returns.
            Settle();
        }
    }

    // Only clickable tiles of a lesson are excused; its other tiles still have to lie exactly on
    // their cells.
    bool IsInLesson(const TileData& tile) override { return !Board().TutorialId.empty() && tile.IsClickable(); }

    Game& GetGame() { return driver->GetGame(); }

    static constexpr float kFaderTapDrop = 200;
    static constexpr int kClearBarFreeSlots = 4;
};

TEST_P(LessonPlayTest, NoMixOfTapsPowerUpsAndRestartsTrapsThePlayerInALesson) {
    const std::set<std::string> lessons{"first_level", "effect_tiles", "flowers", "seasons", "clear_bar"};
    constexpr int kSteps = 1200;
    constexpr int kStepsBetweenRests = 30;
    // The length is fixed here, without an early end: 1200 steps with 40 rests.
    for (int step = 1; step <= kSteps && !HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        Act();
        ExpectNoTileLostOrDoubled();
        if (step % kStepsBetweenRests == 0)
            CheckOnceSettled();
    }
    EXPECT_EQ(driver->ErrorCount(), 0);
    // Asked one by one, so a failure names the lesson that was not met. seen also holds events
    // such as "restart", so comparing the two sets would not work.
    for (const std::string& lesson : lessons)
        EXPECT_TRUE(seen.contains(lesson)) << lesson;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LessonPlayTest, testing::Values(1u));

} // namespace
} // namespace zolvane
