/*
 * Builds real screens for UI states and checks what is open, visible and tappable as states
 * change. Activating a state or going back drives the screens, and Settle lets their transitions
 * finish, so a check placed before Settle sees the immediate effect and one after it the resting
 * result. States without a screen can still be activated, which lets a test close or cover a
 * screen without building another.
 */
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Screens.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "support/ScreensTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counts activations and updates, and can run a hook from inside activation to throw or to change
// the state.
struct SpyView : UIBehaviour_Component {
    using UIBehaviour_Component::UIBehaviour_Component;

    void Activated() override {
        UIBehaviour_Component::Activated();
        // Counted before the hook, so an activation whose hook throws is counted too.
        ++activations;
        if (onActivated)
            onActivated();
    }
    void Update(Seconds) override { ++updates; }

    std::function<void()> onActivated;
    int activations = 0;
    int updates = 0;
};

class UIBehaviourTest : public ScreensTest {
protected:
    /// With one control, named after the state.
    ScreenFrame ScreenFor(UIStateBase& state) {
        ScreenFrame screen = AddScreen(canvas, state);
        // The first button lands at y = -800 and each later one 200 further. At 100 high they
        // never overlap.
        AddButton(screen.stage, state.Name(), {0, _nextY += 200}, {100, 100});
        return screen;
    }

    UIState home{ui, "Home"};
    UIState game{ui, "Game"};
    UIStatePopup pause{ui, "Pause"};
    UIStatePopup shop{ui, "Shop"};
    UIStatePassivePopup notice{ui, "Notice"};

private:
    float _nextY = -1000;
};

TEST_F(UIBehaviourTest, APopupReplacesAPopupButAPassiveOneStacks) {
    const UIBehaviour& homeScreen = ScreenFor(home).Finish();
    const UIBehaviour& pauseScreen = ScreenFor(pause).Finish();
    const UIBehaviour& shopScreen = ScreenFor(shop).Finish();
    const UIBehaviour& noticeScreen = ScreenFor(notice).Finish();
    // Order of the results: home, pause, shop, notice. They are read without Settle, since IsOpen
    // changes at once.
    const auto open = [&] {
        return std::vector{homeScreen.IsOpen(), pauseScreen.IsOpen(), shopScreen.IsOpen(), noticeScreen.IsOpen()};
    };

    home.Activate();
    pause.Activate();
    notice.Activate();
    EXPECT_THAT(open(), ElementsAre(true, true, false, true));
    // An ordinary popup closes both the popup before it and the passive one stacked on top.
    shop.Activate();
    EXPECT_THAT(open(), ElementsAre(true, false, true, false));
    game.Activate();
    EXPECT_THAT(open(), ElementsAre(false, false, false, false));
}

TEST_F(UIBehaviourTest, OnlyWhatIsInFrontAndAtRestTakesTaps) {
    ScreenFor(home).Finish();
    ScreenFor(pause).Finish();
    home.Activate();
    // Still in transition, so the screen is open but offers no controls.
    EXPECT_THAT(ControlNames(), IsEmpty());
    Settle();
    EXPECT_THAT(ControlNames(), ElementsAre("Home"));

    pause.Activate();
    Settle();
    EXPECT_THAT(ControlNames(), ElementsAre("Pause"));
    // Home stayed at rest behind the popup, so its button works again without Settle.
    ui.OnBack();
    EXPECT_THAT(ControlNames(), ElementsAre("Home"));

    pause.Activate();
    // Clears the popup while it is still opening, and Home must come back all the same.
    ui.ClearAllPopups();
    Settle();
    EXPECT_THAT(ControlNames(), ElementsAre("Home"));
}

TEST_F(UIBehaviourTest, AClosedScreenIsNotUpdatedAndOneReopenedWhileLeavingStays) {
    ScreenFrame frame = ScreenFor(home);
    const auto& view = frame.stage.Add<SpyView>();
    const UIBehaviour& screen = frame.Finish();
    Settle();
    EXPECT_EQ(view.updates, 0);

    home.Activate();
    pause.Activate();
    ui.OnBack();
    // Covering the screen with a popup and going back is no new activation.
    EXPECT_EQ(view.activations, 1);
    EXPECT_EQ(view.Behaviour(), &screen);

    game.Activate();
    // The view turns inactive as soon as the screen starts to leave, but it stops being live only
    // once the leaving is over.
    EXPECT_FALSE(view.IsActive());
    RunFrames(3);
    // Reopened three frames into leaving. The abandoned transition must not switch the view off or
    // leave it half faded.
    home.Activate();
    Settle();
    EXPECT_TRUE(view.IsLive());
    EXPECT_EQ(screen.Group().alpha, 1);

    game.Activate();
    Settle();
    EXPECT_FALSE(view.IsLive());
}

TEST_F(UIBehaviourTest, TheOtherStateChoosesTheTransition) {
    ScreenFrame frame = ScreenFor(home);
    // Keyed by the state on the other side of the change, and used both when leaving for game and
    // when returning from it.
    frame.setup.overrideTransitionsForStates[&game] = InstantTransition();
    const UIBehaviour& screen = frame.Finish();

    home.Activate();
    // There is no previous state here, so the default fade applies and begins at 0. The two later
    // checks also come before Settle, and the alpha has already jumped to its final value.
    EXPECT_EQ(screen.Group().alpha, 0);
    Settle();
    game.Activate();
    EXPECT_EQ(screen.Group().alpha, 0);
    Settle();
    home.Activate();
    EXPECT_EQ(screen.Group().alpha, 1);
}

TEST_F(UIBehaviourTest, AViewThatThrowsIsLoggedAndTheRestOpen) {
    ScreenFrame frame = ScreenFor(home);
    // Added before the other view, so the exception comes while that one is still waiting for
    // activation.
    frame.stage.Add<SpyView>().onActivated = [] { throw std::runtime_error("broken"); };
    const auto& other = frame.stage.Add<SpyView>();
    const UIBehaviour& screen = frame.Finish();
    home.Activate();
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Hierarchy: Game/Canvas/Home/Stage, type: ")));
}

TEST_F(UIBehaviourTest, AViewMayOpenAPopupAsItsScreenOpens) {
    ScreenFrame frame = ScreenFor(home);
    // Pause is activated in the middle of home's own opening. Its screen is built below, before
    // the hook first runs.
    frame.stage.Add<SpyView>().onActivated = [this] { pause.Activate(); };
    frame.Finish();
    ScreenFor(pause).Finish();
    home.Activate();
    Settle();
    EXPECT_THAT(ControlNames(), ElementsAre("Pause"));
}

TEST_F(UIBehaviourTest, ASnapshotSwapsThePicturesAndLeavesNoTrace) {
    ScreenFrame homeFrame = ScreenFor(home);
    AddLabel(homeFrame.stage, "home", {}, {400, 100}, {});
    UIBehaviour& homeScreen = homeFrame.Finish();
    ScreenFrame gameFrame = ScreenFor(game);
    AddLabel(gameFrame.stage, "game", {}, {400, 100}, {});
    UIBehaviour& gameScreen = gameFrame.Finish();
    home.Activate();
    Settle();

    // The instant calls swap the pictures while home stays the current state, so the second pair
    // has to restore its controls as well.
    homeScreen.InstantHide();
    gameScreen.InstantShow();
    EXPECT_THAT(VisibleTexts(), ElementsAre("game"));
    gameScreen.InstantHide();
    homeScreen.InstantShow();
    EXPECT_THAT(VisibleTexts(), ElementsAre("home"));
    EXPECT_THAT(ControlNames(), ElementsAre("Home"));
    EXPECT_FALSE(gameScreen.IsLive());
}

TEST_F(UIBehaviourTest, TheBackKeyClosesWhatIsInFrontAndThenAsksTheScreen) {
    int asked = 0;
    ScreenFrame frame = ScreenFor(home);
    frame.root.Add<BackKeyAction>([&] { ++asked; });
    frame.Finish();
    AddPopup(canvas, notice, {}).Finish();
    AddPopup(canvas, pause, {}).Finish();
    // Without a close button the popup ignores the back key, so the test closes it through OnBack.
    AddPopup(canvas, shop, {.close = CloseButton::None}).Finish();
    const auto afterBack = [&] {
        // Settles first, so that the key meets screens at rest.
        Settle();
        backKey.Press();
        return ui.CurrentState()->Name();
    };

    home.Activate();
    shop.Activate();
    EXPECT_EQ(afterBack(), "Shop");
    ui.OnBack();
    pause.Activate();
    notice.Activate();
    EXPECT_EQ(afterBack(), "Pause");
    EXPECT_EQ(afterBack(), "Home");
    // Three presses have met a popup in front, including the one Shop ignored, and none fell
    // through to the screen's action.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(afterBack(), "Home");
    EXPECT_EQ(asked, 1);
}

TEST_F(UIBehaviourTest, LabelsFollowTheLanguageWhetherOpenOrClosed) {
    ScreenFrame frame = ScreenFor(home);
    AddLabel(frame.stage, {"level", {12}}, {}, {900, 100}, {});
    AddLabel(frame.stage, Wording::Number(7), {}, {900, 100}, {});
    frame.Finish();
    const auto switchTo = [&](std::string name) {
        // Set before the event, so a label that refreshes on it finds the new language.
        language = std::move(name);
        bus.Notify(LocalizationEvents::LanguageChanged);
    };

    // This switch comes while the screen is closed and the next while it is open. The number has
    // no wording to translate and stays 7.
    switchTo("fr:");
    home.Activate();
    Settle();
    EXPECT_THAT(VisibleTexts(), ElementsAre("fr:level 12", "7"));
    switchTo("de:");
    EXPECT_THAT(VisibleTexts(), ElementsAre("de:level 12", "7"));
}

} // namespace
} // namespace zolvane
