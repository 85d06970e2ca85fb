/*
 * Runs the whole game to check how ads, popups and the Back key work together, and that an ad
 * covers what the game draws. The fixture has the main scene up before a test begins; the drawing
 * test then starts again with its own display options.
 */
#include "../GameTest.h"
#include "app/drive/Commands.h"
#include "engine/scene/Canvas.h"
#include "framework/localization/SupportedLanguages.h"
#include "framework/look/Layers.h"
#include "framework/look/Pictures.h"

#include <nlohmann/json.hpp>

namespace zolvane {
namespace {

class InterfaceWiringTest : public GameTest {
protected:
    InterfaceWiringTest() {
        Start();
        EXPECT_TRUE(driver->WaitUntil([this] { return GetEngine().scenes.Current().Root().Name() == "Main"; }));
        driver->Wait(1s);
    }

    // A field missing from the command's answer throws, and so fails the test.
    nlohmann::json State(const char* field) { return nlohmann::json::parse(RunCommand(*driver, "state")).at(field); }

    void ExpectNothingClipped() {
        for (const VisibleText& text : driver->Texts())
            EXPECT_FALSE(text.clipped) << text.text;
    }
};

TEST_F(InterfaceWiringTest, TheBackKeyLeavesAnAdAndThenThePopupBeneathItInEveryLanguage) {
    Game& game = driver->GetGame();
    game.interface.states.home.Activate();
    for (const SupportedLanguage& language : kSupportedLanguages) {
        game.framework.localization.SetCurrentLanguage(language.language);
        game.interface.popupOpen.Invoke("exit", "sys_quit_game", {{"quit"}, {"cancel"}});
        driver->Wait(0.5s);
        game.services.adNetwork.ShowFullScreen(AdFormat::Rewarded, [](bool) {});
        driver->Wait(0.5s);
        EXPECT_EQ(State("overlay"), "ad");
        ExpectNothingClipped();

        // Each Back must close one thing: first the ad, with the popup still the current state,
        // then the popup, back to Home.
        driver->Back();
        EXPECT_EQ(State("overlay"), "");
        EXPECT_EQ(State("state"), "GenericPopup");
        driver->Back();
        EXPECT_EQ(State("state"), "Home");
    }
    EXPECT_EQ(State("errors"), 0);
}

TEST_F(InterfaceWiringTest, AnAdIsDrawnOverEveryLayerOfTheGame) {
    options.engine.display = Display::OffScreen;
    options.engine.size = {54, 117};
    Start();
    driver->Wait(2s);
    driver->GetGame().services.adNetwork.ShowFullScreen(AdFormat::Interstitial, [](bool) {});
    driver->Wait(0.1s);
    const Bitmap alone = GetEngine().Screenshot();
    // A dimmer stretched over the loading layer would darken the picture if it were drawn above
    // the ad. No time is run between the two screenshots, so the ad's countdown cannot make them
    // differ.
    Node& popup = GetEngine().scenes.Current().CanvasRoot().AddChild("Popup").Stretch();
    popup.Add<Canvas>(Sorting{layers::kLoading});
    AddDimmer(popup);
    EXPECT_TRUE(GetEngine().Screenshot().pixels == alone.pixels);
}

} // namespace
} // namespace zolvane
