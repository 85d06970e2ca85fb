/*
 * Drives a scroll view with simulated pointer and wheel input and reads back how far its content
 * has moved. Twenty rows of 200 units stand behind a window of 600, so the offset runs from 0 at
 * the top to 4000 - 600 = 3400 at the end. The tests advance time themselves, because coasting and
 * springing back take many frames.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/StackLayout.h"
#include "support/InterfaceTest.h"

namespace zolvane {
namespace {

/// Shows three of twenty rows.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        view.Content().Add<StackLayout>(StackOptions{.stretchAcross = true, .fitContent = true});
        for (int row = 0; row < 20; ++row) {
            auto& button = view.Content().AddChild("Row", {}, {0, 200}).Add<Button>(std::to_string(row));
            button.OnClick.Subscribe(owner, [this] { ++clicks; });
        }
    }

    float Offset() const { return view.Content().AnchoredPosition().y; }

    // Lets go right after the last move, with no pause in which the speed could die away.
    void Flick() {
        Down({});
        for (const float y : {40.0f, 80.0f, 120.0f, 160.0f})
            Move({0, y});
        Up({0, 160});
    }

    ScrollView& view = canvas.AddChild("List", {}, {600, 600}).Add<ScrollView>();
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingButAnUnsteadyTapClicks) {
    RunFrame();
    Down({});
    Up({0, 10});
    EXPECT_EQ(clicks, 1);

    Down({});
    Move({0, 150});
    // Holding still before the release takes the speed away, so the content stays at 150.
    RunFor(500ms);
    Up({0, 150});
    RunFor(1s);
    EXPECT_NEAR(Offset(), 150, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilATapCatchesIt) {
    RunFrame();
    Flick();
    RunFrames(10);
    const float caught = Offset();
    EXPECT_GT(caught, 250);
    Tap({});
    RunFor(1s);
    EXPECT_FLOAT_EQ(Offset(), caught);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEnds) {
    RunFrame();
    Down({0, 200});
    Move({0, -200});
    // The drag of 400 beyond the top moves the content by less than 250, because the view resists.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    Up({0, -200});
    RunFor(2s);
    EXPECT_EQ(Offset(), 0);

    // Height 0.1 is offset 0.9 * 3400 = 3060, close enough to the end for the flick to overshoot
    // it.
    view.SetNormalizedPosition({0, 0.1f});
    Flick();
    RunFor(3s);
    EXPECT_FLOAT_EQ(Offset(), 3400);

    view.Content().DestroyChildren();
    RunFor(2s);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, IsPlacedByCodeBeforeItsFirstFrameAndByTheWheel) {
    view.CentreOn(*view.Content().Children()[10]);
    // Row 10 has its middle at 2100, less half the window, 300.
    EXPECT_NEAR(Offset(), 1800, 0.01f);
    view.SetNormalizedPosition({0, 0});
    EXPECT_THAT(ControlNames(), testing::IsSupersetOf({"17", "18", "19"}));

    input.Wheel(ToPixel({}), 100);
    RunFor(5s);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 0.002f);
}

} // namespace
} // namespace zolvane
