/*
 * Plays the home screen through the test driver: taps, back presses and waits go in, and state
 * names, visible texts, node positions and the set of input blockers are read back. Each test
 * begins with StartAt, because the fixture's accessors reach through the driver into a running
 * game. Many checks follow a wait, which gives transitions and layout time to settle or gives an
 * unwanted second effect time to show itself.
 */
#include "app/LevelTest.h"
#include "framework/look/Pictures.h"
#include "shell/home/landscape/Panorama.h"
#include "shell/home/landscape/UI_Crane.h"

namespace zolvane {
namespace {

class HomeScreenTest : public LevelTest {
protected:
    HomeScreen& Screen() { return *driver->GetGame().home.screen; }
    UIStates& States() { return driver->GetGame().interface.states; }

    // Compares whole texts, so "Level 2" is not found in a shown "Level 20".
    bool Shows(const std::string& text) {
        return std::ranges::any_of(driver->Texts(), [&](const VisibleText& shown) { return shown.text == text; });
    }

    // Returns the first match below the screen's root. When there is none, at(0) throws and the
    // test fails there instead of going on with a bad reference.
    template <typename T>
    T& FindOnScreen() {
        std::vector<T*> found;
        Screen().root.FindAllBelow(found);
        return *found.at(0);
    }
};

TEST_F(HomeScreenTest, PlayStartsOneGameBehindThePortalHoweverOftenItIsPressed) {
    StartAt(kPlainLevel);
    // The subscription holds this counter by reference. It is declared before the owner, so it is
    // destroyed after it.
    int starts = 0;
    const Owner listener;
    GetGameplay().boardInitialized.Subscribe(listener, [&] { ++starts; });

    driver->TapControl("next");
    driver->Wait(1s);
    // The handler is called directly, so the second press arrives even if no tap could reach the
    // button by now. The back press after it must not leave the home screen either.
    FindOnScreen<UIButton_PlayCasual>().OnButtonClicked();
    driver->Back();
    EXPECT_EQ(StateName(), "Home");

    WaitForState("Game");
    // A second start could come late, so the count is read only after two more seconds.
    driver->Wait(2s);
    WaitForInput();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Board().Attempt, 1);

    // One tile is moved to the tank before leaving. Finding exactly that tile there on the next
    // entry shows that the board was resumed, not dealt afresh.
    const int tile = Board().HintMove(false, Board().Seed, false).at(0)->ID();
    Take({tile});
    driver->Back();
    WaitForMainScene();
    driver->TapControl("next");
    WaitForState("Game");
    Await("the restored tank", [&] { return ShownTank() == std::vector{tile}; });
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(HomeScreenTest, ClosingItHalfwayThroughTheIntroOrThePortalLeavesNothingBlockedOrStarted) {
    StartAt(kPlainLevel);
    const ProcessesVariable& blockers = GetGameplay().inputBlockers;
    // Going to the themes first makes the next activation of the home screen a real entry, which
    // begins the intro. Nothing waits between the steps, so the intro is cut off while its blocker
    // is still held.
    States().themes.Activate();
    States().home.Activate();
    EXPECT_TRUE(blockers.Contains("splash_to_home_animation"));
    States().themes.Activate();
    EXPECT_TRUE(blockers.IsEmpty());

    States().home.Activate();
    WaitForMainScene();
    driver->TapControl("next");
    driver->Wait(1.3s);
    States().themes.Activate();
    // Anything the abandoned portal had still scheduled gets a second to run before the blockers
    // and the state are checked.
    driver->Wait(1s);
    EXPECT_TRUE(blockers.IsEmpty());
    EXPECT_EQ(StateName(), "Themes");

    driver->Back();
    WaitForMainScene();
    driver->TapControl("next");
    WaitForState("Game");
}

TEST_F(HomeScreenTest, ThePlayButtonFollowsTheLevelAndTheLanguage) {
    StartAt(kPlainLevel);
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_FALSE(Shows("Hard"));

    // Levels 1 to 199 are tried. The assertion ends the test if none of them is hard, where the
    // loop would otherwise run on.
    int hardLevel = 1;
    while (GetGameplay().levelsReader.GetLevelDifficultyLabel(hardLevel) != LevelDifficulty::Hard)
        ASSERT_LT(++hardLevel, 200);
    Framework& framework = driver->GetGame().framework;
    // The stored level is one below the level on the button: for a hard level 9 this stores 8, and
    // the French text must read "Niveau 9".
    framework.playerLevel.SetValue(hardLevel - 1);
    driver->Wait(100ms);
    EXPECT_TRUE(Shows("Hard"));

    framework.localization.SetCurrentLanguage(SystemLanguage::French);
    driver->Wait(100ms);
    EXPECT_TRUE(Shows("Difficile"));
    EXPECT_TRUE(Shows("Niveau " + std::to_string(hardLevel)));
}

TEST_F(HomeScreenTest, TheBackKeyAsksBeforeQuitting) {
    StartAt(kPlainLevel);
    driver->Back();
    driver->Wait(500ms);
    driver->TapControl("cancel");
    driver->Wait(500ms);
    EXPECT_EQ(StateName(), "Home");

    driver->Back();
    driver->Wait(500ms);
    // The back key alone must only open the question; the quit comes with the tap on "next".
    EXPECT_FALSE(driver->HasQuit());
    driver->TapControl("next");
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(HomeScreenTest, EntriesKeepTheirOrderAndCloseUp) {
    StartAt(kPlainLevel);
    const auto add = [this](HomeEntry entry) -> Node& {
        return Screen().AddEntry(entry, "entry", CommonSprite("icon_gift"), {}).GetNode();
    };
    // RiverRace is added first and yet must stand below Wisdom, so entries are not simply stacked
    // downwards in the order of the calls.
    Node& lower = add(HomeEntry::RiverRace);
    Node& upper = add(HomeEntry::Wisdom);
    // The features' own entries would stand between the two.
    for (const auto& entry : upper.Parent()->Children())
        entry->SetActive(entry.get() == &upper || entry.get() == &lower);
    driver->Wait(100ms);
    const float upperY = upper.WorldPosition().y;
    EXPECT_LT(lower.WorldPosition().y, upperY);

    // Hiding the upper entry must move the lower one into its place, not leave a gap.
    upper.SetActive(false);
    driver->Wait(100ms);
    EXPECT_NEAR(lower.WorldPosition().y, upperY, 0.01f);
}

TEST_F(HomeScreenTest, ItsLandscapeCoversATallWindowWithTheSceneryStillInPlace) {
    StartAt(kPlainLevel);
    const Node& background = FindOnScreen<Panorama>().GetNode();
    const Node& crane = FindOnScreen<UI_Crane>().GetNode();
    // The place is a fraction of the background's size, so it can be compared across sizes: 300 of
    // 1000 and 360 of 1200 are both 0.3.
    const auto placeOfCrane = [&] { return Vec2(crane.LocalPosition()) / background.Size(); };
    const Vec2 place = placeOfCrane();

    Screen().root.GetScene().SetScreen({{450, 1170}});
    // The update is run by hand, so the new window size is laid out without a driver wait.
    Screen().root.GetScene().LateUpdate();
    EXPECT_NEAR(background.Size().y, 1.2f * kCanvasHeight, 0.1f);
    EXPECT_NEAR(crane.LocalScale().x, 1.2f, 0.001f);
    EXPECT_NEAR(glm::distance(placeOfCrane(), place), 0, 0.001f);
}

TEST_F(HomeScreenTest, TheGameScreenMakesRoomForTheBannerOnlyOnceThereIsOne) {
    StartAt(kPlainLevel);
    const Node& safeArea = GetGameplay().screen->safeArea;
    States().game.Activate();
    EXPECT_FLOAT_EQ(safeArea.OffsetMin().y, 150);

    States().home.Activate();
    Framework& framework = driver->GetGame().framework;
    // The level changes while the home screen is up, and the game screen is entered again before
    // the second reading, which must be 50 units larger than the first.
    framework.playerLevel.SetValue(framework.adsConfig->banner_start);
    States().game.Activate();
    EXPECT_FLOAT_EQ(safeArea.OffsetMin().y, 200);
}

TEST_F(HomeScreenTest, APassivePopupClosesWhenItUncoversAnother) {
    StartAt(kPlainLevel);
    Ads& ads = driver->GetGame().ads;
    // Two popups are stacked, with the connection one on top. The first back press must uncover
    // "NoAd" and the second "Home", with the connection text gone both times.
    ads.noAdState.Activate();
    ads.noConnectionState.Activate();
    for (const char* uncovered : {"NoAd", "Home"}) {
        driver->Wait(500ms);
        driver->Back();
        driver->Wait(500ms);
        EXPECT_EQ(StateName(), uncovered);
        EXPECT_FALSE(Shows(Localize("no_connection")));
    }
}

} // namespace
} // namespace zolvane
