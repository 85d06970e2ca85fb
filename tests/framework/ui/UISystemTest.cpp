/*
 * Checks UISystem's history on its own, without screens. Describe turns the history and the
 * current state into one string, so each test activates states, takes a step and compares text.
 * The remaining tests cover history resets, the event sent on a change, and a change made from
 * inside a listener.
 */
#include "framework/ui/UISystem.h"

#include "support/FrameworkTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class UISystemTest : public FrameworkTest {
protected:
    /// "Home Game > Game": the history, then the current state.
    std::string Describe() const {
        // The current state may be null, and then nothing follows the arrow.
        std::string text;
        for (const UIStateBase* state : ui.States())
            text += state->Name() + " ";
        return text + "> " + (ui.CurrentState() ? ui.CurrentState()->Name() : "");
    }

    UISystem ui;
    UIState home{ui, "Home"};
    UIState game{ui, "Game"};
    UIStatePopup pause{ui, "Pause"};
    UIStatePopup shop{ui, "Shop"};
};

TEST_F(UISystemTest, WalksTheHistoryBack) {
    struct Case {
        std::vector<UIStateBase*> visited;
        void (UISystem::*step)();
        std::string expected;
    };
    // Returning to a state cuts the history back to its earlier entry: after Game, Home, Pause,
    // Shop, Pause, one step back gives Home and not Shop. OnBack_Screen passes over popups, so
    // from Game it reaches Home although Pause stays in the history.
    const std::vector<Case> cases{
        {{&home, &game, &pause}, &UISystem::OnBack, "Home Game > Game"},
        {{&home, &pause, &shop}, &UISystem::OnBack, "Home Pause > Pause"},
        {{&home, &game, &home}, &UISystem::OnBack, "Home > Home"},
        {{&game, &home, &pause, &shop, &pause}, &UISystem::OnBack, "Game Home > Home"},
        {{}, &UISystem::OnBack, "> EmptyPopup"},
        {{&home, &pause, &game}, &UISystem::OnBack_Screen, "Home Pause > Home"},
        {{&home}, &UISystem::OnBack_Screen, "> Home"},
        {{&home, &pause, &game, &shop}, &UISystem::OnBackAll, "Home Game > Game"},
        {{&home, &pause, &shop}, &UISystem::ClearAllPopups, "Home > EmptyPopup"},
    };
    for (const Case& each : cases) {
        // All cases share one system, so the history left by the previous case is emptied first.
        while (!ui.States().empty())
            ui.RemoveLastState();
        for (UIStateBase* state : each.visited)
            state->Activate();
        // Taken before the step, so a failure names the position it started from.
        const std::string before = Describe();
        (ui.*each.step)();
        EXPECT_EQ(Describe(), each.expected) << "from " << before;
    }
}

TEST_F(UISystemTest, TheEmptyPopupReplacesOnlyAPopup) {
    home.Activate();
    ui.EmptyPopup().Activate();
    // The empty popup becomes current without entering the history, and Home keeps its entry.
    // Below, it takes Shop's entry away, which leaves Pause as the last popup.
    EXPECT_EQ(Describe(), "Home > EmptyPopup");
    pause.Activate();
    shop.Activate();
    ui.EmptyPopup().Activate();
    EXPECT_EQ(Describe(), "Home Pause > EmptyPopup");
    EXPECT_EQ(&ui.GetLastPopup(), &pause);
}

TEST_F(UISystemTest, SomeStatesResetTheHistory) {
    ui.config.resetHistoryForStates = {&home};
    game.Activate();
    pause.Activate();
    home.Activate();
    // Without the reset, Game would still stand before Home.
    EXPECT_EQ(Describe(), "Home > Home");
}

TEST_F(UISystemTest, ReportsEachChange) {
    home.Activate();
    // Changing to null sends no event, and the next one still names Home as its origin.
    ui.ChangeState(nullptr);
    pause.Activate();
    EXPECT_THAT(Sent("screen_change"),
                ElementsAre(Parameters{{"from", ""}, {"to", "Home"}}, Parameters{{"from", "Home"}, {"to", "Pause"}}));
}

TEST_F(UISystemTest, AChangeMadeByAListenerIsAnnouncedAfterTheOneUnderWay) {
    std::vector<std::string> heard;
    ui.onStateChanged.Subscribe(owner, [&](UIStateBase& state, bool) {
        // Limited to home, so the change to Pause does not trigger another.
        if (&state == &home)
            pause.Activate();
    });
    ui.onStatesWillTransition.Subscribe(owner, [&](UIStateBase*, UIStateBase& to) { heard.push_back(to.Name()); });
    home.Activate();
    EXPECT_THAT(heard, ElementsAre("Home", "Pause"));
    EXPECT_TRUE(pause.IsCurrent());
}

} // namespace
} // namespace zolvane
