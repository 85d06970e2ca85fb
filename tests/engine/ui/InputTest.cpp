/*
 * Checks how touches turn into presses and clicks. Buttons and colliders write their node's name
 * to one list on each click, so its order shows which target won. Presses, moves and releases are
 * sent at canvas positions, and frames are run where the input or an animation needs time.
 * Overlaps are built on purpose, since most tests ask what lies in front, what shields it and what
 * is out of reach.
 */
#include "engine/render/RectMask.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "support/InterfaceTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public InterfaceTest {
protected:
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
        // All buttons are 200 by 200, so two at the same position cover each other exactly and the
        // later one is in front.
        auto& button = parent.AddChild(name, position, {200, 200}).Add<Button>(name);
        RecordClicks(button);
        return button;
    }

    void RecordClicks(PointerTarget& target) {
        target.OnClick.Subscribe(owner, [this, &target] { clicks.push_back(target.GetNode().Name()); });
    }

    std::vector<std::string> clicks;
};

TEST_F(InputTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Button& button = AddButton(canvas, "a");
    AddButton(canvas, "b", {300, 0});

    Down({0, 0});
    Up({300, 0});
    EXPECT_THAT(clicks, IsEmpty());

    // At the very edge, which the dip of the face must not take away.
    Down({98, 0});
    RunFor(1s);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(button.Face().LocalScale().x, 1);
    // Leaving the button doesn't end the press; coming back before the release still gives a
    // click.
    Move({300, 0});
    Up({98, 0});
    RunFor(1s);
    EXPECT_THAT(clicks, ElementsAre("a"));
    EXPECT_FLOAT_EQ(button.Face().LocalScale().x, 1);
}

TEST_F(InputTest, TapsWithinOneFrameAllCount) {
    input.SetMultiTouchEnabled(false);
    AddButton(canvas, "a");
    // Three taps are six events, all sent before a frame runs. Finger 1 counts although
    // multi-touch is off, because finger 0 has already been lifted.
    for (const int finger : {0, 0, 1}) {
        input.TouchDown(finger, ToPixel({}));
        input.TouchUp(finger, ToPixel({}));
    }
    RunFrames(6);
    EXPECT_THAT(clicks, ElementsAre("a", "a", "a"));
}

TEST_F(InputTest, WhatIsDrawnInFrontTakesTheTap) {
    Button& first = AddButton(canvas, "first");
    AddButton(canvas, "second");
    Tap({});
    // A canvas of its own with a higher order lifts the first button over its later sibling.
    // Without raycasts it is still in front, but taps pass through to the second.
    auto& lifted = first.GetNode().Add<Canvas>(Sorting{.order = 1});
    Tap({});
    lifted.raycasts = false;
    Tap({});
    // The overlay wins even from a lower layer.
    AddButton(overlay.CanvasRoot(), "overlay").GetNode().Add<Canvas>(Sorting{.layer = -1});
    Tap({});
    EXPECT_THAT(clicks, ElementsAre("second", "first", "second", "overlay"));
}

TEST_F(InputTest, ADisabledControlShieldsWhatIsBehindIt) {
    AddButton(canvas, "behind");
    Node& panel = canvas.AddChild("Panel");
    auto& group = panel.Add<CanvasGroup>();
    Button& front = AddButton(panel, "front");

    // A disabled button takes the tap and does nothing with it, and so does one in a group that
    // isn't interactable. Turning off blocksRaycasts is what lets the tap through.
    front.SetInteractable(false);
    Tap({});
    front.SetInteractable(true);
    group.interactable = false;
    Tap({});
    EXPECT_THAT(ControlNames(), IsEmpty());
    group.blocksRaycasts = false;
    Tap({});
    EXPECT_THAT(clicks, ElementsAre("behind"));
}

TEST_F(InputTest, TheNearestColliderTakesTheTapWhereItIsSeen) {
    Node& board = canvas.AddChild("Board").SetLocalEuler({15, 0, 0});
    for (const auto& [name, z] : {std::pair{"upper", -200.0f}, {"lower", 0.0f}})
        RecordClicks(board.AddChild(name).SetLocalPosition({0, 0, z}).Add<BoxCollider>(Vec3(100, 100, 20)));

    // The lean lifts the upper block by 52 units on screen.
    for (const float y : {-30.0f, 30.0f, 90.0f, 120.0f})
        Tap({0, y});
    // Leaning by 15 degrees shifts the upper block by 200 * sin(15°), about 52, so it is seen from
    // about 1 to 103 and the lower one up to 51. At 30 both are hit and the upper is nearer; 120
    // hits neither.
    EXPECT_THAT(clicks, ElementsAre("lower", "upper", "upper"));
    // A collider lies under this point, but colliders don't count as interface.
    EXPECT_FALSE(input.IsOverInterface(ToPixel({})));

    canvas.AddChild("Dimmer").Stretch().Add<HitArea>();
    Tap({});
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_TRUE(input.IsOverInterface(ToPixel({})));
    // The dimmer and both blocks: targets behind the front one are listed too.
    EXPECT_EQ(input.TargetsAt(ToPixel({0, 30})).size(), 3u);
}

TEST_F(InputTest, AnInterruptedPressNeverClicks) {
    // Holding the timeline has to come last, since it is never released and later buttons on this
    // canvas could not be pressed.
    const std::pair<const char*, std::function<void(Button&)>> interruptions[] = {
        {"hidden", [](Button& button) { button.GetNode().SetActive(false); }},
        {"disabled", [](Button& button) { button.SetInteractable(false); }},
        {"covered", [this](Button&) { canvas.AddChild("Dimmer").Stretch().Add<HitArea>(); }},
        {"paused", [this](Button&) { input.CancelTouches(); }},
        {"held", [this](Button&) { runtime.GameTimeline().Hold(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Added after the dimmer of an earlier round, and so in front of it.
        Button& button = AddButton(canvas, name);
        Down({});
        ASSERT_TRUE(button.IsPressed());
        interrupt(button);
        RunFrame();
        Up({});
        EXPECT_FALSE(button.IsPressed());
    }
    EXPECT_THAT(clicks, IsEmpty());

    AddButton(overlay.CanvasRoot(), "close", {300, 0});
    // With the game timeline held, the canvas offers no controls, but the overlay still does.
    EXPECT_THAT(ControlNames(), ElementsAre("close"));
}

TEST_F(InputTest, SurvivesListenersThatDestroyTheButtonOrThrow) {
    Button& doomed = AddButton(canvas, "doomed");
    // The button goes away in the middle of its own press, so the move and the release find no
    // target.
    doomed.OnPress.Subscribe(owner, [&](const Pointer&) { doomed.GetNode().Destroy(); });
    Down({});
    Move({50, 0});
    Up({});

    // The recording listener was subscribed first, so the name is noted before the throw. The
    // exception is logged, and the next tap works as usual.
    AddButton(canvas, "faulty").OnClick.Subscribe(owner, [] { throw std::runtime_error("Out of tea"); });
    Tap({});
    Tap({});
    EXPECT_THAT(clicks, ElementsAre("faulty", "faulty"));
    EXPECT_EQ(Logged().size(), 2u);
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    AddButton(canvas, "a");
    AddButton(canvas, "b", {300, 0});
    for (const bool multiTouch : {false, true}) {
        input.SetMultiTouchEnabled(multiTouch);
        Down({}, 0);
        Down({300, 0}, 1);
        EXPECT_EQ(input.Touches().size(), multiTouch ? 2u : 1u);
        Up({}, 0);
        Up({300, 0}, 1);
    }
    // One "a" comes from the round without multi-touch, where the second finger isn't tracked at
    // all.
    EXPECT_THAT(clicks, ElementsAre("a", "a", "b"));
}

TEST_F(InputTest, TheWheelIsAPinchThatPressesNothing) {
    AddButton(canvas, "a");
    const auto spread = [this] {
        return glm::distance(input.Touches().at(0).position, input.Touches().at(1).position);
    };
    // The wheel is played as two touches that move apart over several frames and then lift, right
    // over a button that must not click.
    input.Wheel(ToPixel({}), 2);
    RunFrame();
    const float start = spread();
    RunFrames(10);
    EXPECT_GT(spread(), start * 1.25f);
    RunFor(1s);
    EXPECT_THAT(input.Touches(), IsEmpty());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InputTest, ListsOnlyControlsThatATapReaches) {
    AddButton(canvas, "covered");
    // Reaches to 130 while the panel ends at 105, which leaves a strip of 25 to tap.
    AddButton(canvas, "peeping", {30, 0});
    canvas.AddChild("Panel", {}, {210, 210}).Add<HitArea>();
    AddButton(canvas, "off_screen", {700, 0});
    Node& window = canvas.AddChild("Window", {0, 600}, {200, 200});
    window.Add<RectMask>();
    AddButton(window, "masked", {0, 300});
    // In the window's coordinates it spans -280 to -80 and the mask ends at -100, so 20 units
    // remain.
    AddButton(window, "half_masked", {0, -180});

    EXPECT_THAT(ControlNames(), ElementsAre("peeping", "half_masked"));
    // Has to aim at the visible strip, as the centre of either button is covered or masked.
    TapControl("peeping");
    TapControl("half_masked");
    // The centre of the masked button, at 600 + 300.
    Tap({0, 900});
    EXPECT_THAT(clicks, ElementsAre("peeping", "half_masked"));
}

} // namespace
} // namespace zolvane
