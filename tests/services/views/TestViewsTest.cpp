/*
 * Drives the test ad and store views through taps, the back key and the visible texts. The game
 * scene holds one button, "play", so a control list with nothing else shows that no view covers
 * the game. Callback results gather in `outcomes` in the order they arrive.
 */
#include "framework/look/Buttons.h"
#include "services/ads/TestAdNetwork.h"
#include "services/views/TestAdView.h"
#include "services/views/TestStoreView.h"
#include "support/ScreensTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class TestViewsTest : public ScreensTest {
protected:
    TestViewsTest() {
        AddButton(canvas, "play", {}, {100, 100});
        network.SetPresenter(&BuildTestAdView(overlay.CanvasRoot(), audio));
    }

    // The views must go before the audio that they may be holding.
    ~TestViewsTest() override {
        // Members of this class are destroyed before those of the base, so `audio` would otherwise
        // go before the overlay and its views.
        overlay.CanvasRoot().DestroyChildren();
        overlay.LateUpdate();
    }

    void Show(AdFormat format) {
        network.ShowFullScreen(format, [this](bool completed) { outcomes.push_back(completed); });
    }

    Audio audio;
    TestAdNetwork network;
    std::vector<bool> outcomes;
};

TEST_F(TestViewsTest, AnInterstitialHoldsTheGameUntilItsCountdownIsOver) {
    const Elapsed before = runtime.GameTimeline().Time();
    Show(AdFormat::Interstitial);
    RunFor(1.5s);
    // Pressed during the countdown, this must neither close the ad nor report an outcome.
    backKey.Press();
    EXPECT_THAT(ControlNames(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"test_ad", "test_ad_ends_in 2"}));
    RunFor(2s);
    EXPECT_THAT(ControlNames(), UnorderedElementsAre("next", "close"));
    // Frames worth 3.5 s have run, yet game time has not moved.
    EXPECT_EQ(runtime.GameTimeline().Time(), before);

    TapControl("next");
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_THAT(ControlNames(), ElementsAre("play"));
}

TEST_F(TestViewsTest, TheBackKeyLeavesARewardedAdEarly) {
    Show(AdFormat::Rewarded);
    RunFor(1s);
    backKey.Press();
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(runtime.GameTimeline().IsHeld());
}

TEST_F(TestViewsTest, TheStoreSheetAnswersOnce) {
    TestStoreView& sheet = BuildTestStoreView(overlay.CanvasRoot());
    for (const char* control : {"next", "cancel", "close"}) {
        sheet.Open("Starter pack", "$1.99", [this](bool buy) { outcomes.push_back(buy); });
        Settle();
        EXPECT_THAT(VisibleTexts(), IsSupersetOf({"test_purchase", "Starter pack", "$1.99"}));
        EXPECT_TRUE(runtime.GameTimeline().IsHeld());
        // The first tap settles the answer. TapControl fails if it finds no such control, so the
        // second tap does reach the closing sheet; neither it nor Close may add an outcome. Three
        // rounds therefore give three results.
        TapControl(control);
        TapControl("next");
        sheet.Close();
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_THAT(ControlNames(), ElementsAre("play"));
}

} // namespace
} // namespace zolvane
