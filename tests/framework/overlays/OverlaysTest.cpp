/*
 * Tests the layers that cover a screen and take its input: a loading overlay, a highlighting fader
 * and a generic popup. All are driven by events, and one hide event closes each of them. The
 * screen beneath has two buttons and a back key action, and the tests ask which controls are
 * within reach to learn what a layer blocks.
 */
#include "framework/look/Screens.h"
#include "framework/overlays/GenericPopup.h"
#include "framework/overlays/HighlightFader.h"
#include "framework/overlays/IngameLoadingOverlay.h"
#include "support/ScreensTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class OverlaysTest : public ScreensTest {
protected:
    OverlaysTest() {
        ScreenFrame screen = AddScreen(canvas, home);
        play = &AddButton(screen.stage, "play", {0, 500}, {100, 100}).GetNode();
        AddButton(screen.stage, "other", {0, -500}, {100, 100});
        screen.root.Add<BackKeyAction>([this] { ++backPresses; });
        screen.Finish();
        home.Activate();
        Settle();
    }

    UIState home{ui, "Home"};
    Node* play;
    SimpleEvent hide;
    int backPresses = 0;
};

TEST_F(OverlaysTest, TheLoadingOverlayBlocksEverythingUntilItIsHidden) {
    ShowIngameLoadingEvent show;
    BuildIngameLoadingOverlay(canvas, show, hide);
    show.Invoke({"Buying", {play}});
    // A second show with an empty text keeps the first text, and one hide still undoes both.
    show.Invoke({{}, {play}});
    Settle();
    backKey.Press();
    EXPECT_EQ(backPresses, 0);
    EXPECT_THAT(ControlNames(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), ElementsAre("Buying"));

    hide.Invoke();
    EXPECT_THAT(ControlNames(), ElementsAre("play", "other"));
    // The overlay lifts the node by sorting its canvas separately, which has to end with the
    // overlay.
    EXPECT_FALSE(play->Find<Canvas>()->sorting);
}

TEST_F(OverlaysTest, TheFaderLeavesWithinReachOnlyWhatItIsTold) {
    HighlightObjectEvent highlight;
    BuildHighlightFader(canvas, highlight, hide);

    // The fader takes the input, and the lifted button gets no raycaster of its own, so neither
    // button can be reached.
    highlight.Invoke({.objectsToHighlight = {play}, .addGraphicRaycasterFader = true});
    EXPECT_THAT(ControlNames(), IsEmpty());
    // Without a raycaster the fader lets taps through to other, but play remains lifted and out of
    // reach.
    highlight.Invoke({.objectsToHighlight = {play}, .overrideOldHighlight = true});
    EXPECT_THAT(ControlNames(), ElementsAre("other"));
    highlight.Invoke({.objectsToHighlight = {play},
                      .onFaderClicked = [this] { hide.Invoke(); },
                      .addGraphicRaycaster = true,
                      .addGraphicRaycasterFader = true,
                      .overrideOldHighlight = true});
    // Here next is the fader itself, which counts as a control because it can be tapped.
    EXPECT_THAT(ControlNames(), UnorderedElementsAre("play", "next"));
    TapControl("next");
    EXPECT_THAT(ControlNames(), ElementsAre("play", "other"));

    // Shown again while it fades out, and what it lifted goes away meanwhile.
    highlight.Invoke({.objectsToHighlight = {play}, .addGraphicRaycasterFader = true});
    // The node is still among those lifted when hide comes, so hiding must cope with its absence.
    play->Destroy();
    Settle();
    EXPECT_THAT(ControlNames(), IsEmpty());
    hide.Invoke();
    EXPECT_THAT(ControlNames(), ElementsAre("other"));
}

TEST_F(OverlaysTest, TheGenericPopupRunsOnlyTheActionPressed) {
    UIStatePopup state(ui, "Generic");
    PopupEvent open;
    BuildGenericPopup(canvas, state, open, hide);
    int quits = 0;
    // Opened again before it has settled, the popup shows only the latest texts and buttons.
    open.Invoke("old", "stale", {{"ok"}});
    open.Invoke("exit", "sure", {{"quit", [&] { ++quits; }}, {"cancel", [this] { hide.Invoke(); }}});
    Settle();
    EXPECT_THAT(VisibleTexts(), ElementsAre("exit", "sure", "quit", "cancel"));

    // The first button is named next, whatever its label, which here is quit.
    TapControl("next");
    EXPECT_EQ(quits, 1);
    // Pressing a button does not close the popup by itself; cancel closes it through its own
    // action.
    EXPECT_TRUE(state.IsCurrent());
    TapControl("cancel");
    EXPECT_TRUE(home.IsCurrent());
    EXPECT_THAT(Logged(), IsEmpty());
}

} // namespace
} // namespace zolvane
