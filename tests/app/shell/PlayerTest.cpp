/*
 * Follows a player's stored data through launches: the first start, the level, the settings, a
 * support message and a tester's chosen attribution. Options and remote values have to be set
 * before a start to take effect in it. What must survive is then checked after a restart, or after
 * a second start on the same data directory. Reported events are read from a log that covers all
 * runs, so an exact list also proves that a later launch added nothing.
 */
#include "ShellTest.h"
#include "framework/localization/SupportedLanguages.h"
#include "support/TestServer.h"

#include <limits>

namespace zolvane {
namespace {

using testing::ElementsAre;

using FirstLaunchTest = ShellTest;

TEST_F(FirstLaunchTest, OffersOnlyThePlayButtonUntilTheHomeScreenIsSeenAgain) {
    StartAndWait();
    EXPECT_EQ(StateName(), "Home");
    EXPECT_FALSE(CanTap("settings"));
    EnterLevel();
    GetGameplay().gameplayManager.LeaveGameplay();
    // The button becomes available only once the home screen returns after the level, so it is
    // awaited, not checked at once.
    Await("the settings button", [this] { return CanTap("settings"); });

    RestartAndWait();
    EXPECT_TRUE(CanTap("settings"));
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(FirstLaunchTest, FollowsTheRemoteValuesWhichLaterLaunchesIgnore) {
    SetRemoteValues(R"({"first_launch_to_gameplay": true, "settings_defaults": {"sounds": true}})");
    Start();
    WaitForState("Game");
    Await("the level", [this] { return Board().TileCount() > 0; });
    WaitForInput();
    EXPECT_THAT(Sent("level_start", "start_source"), ElementsAre("home"));
    EXPECT_THAT(Sent("level_start", "sounds"), ElementsAre("true"));
    // The remote defaults name only the sounds, and the settings they leave out start switched
    // off.
    EXPECT_THAT(Sent("level_start", "music"), ElementsAre("false"));
    EXPECT_EQ(driver->Get("Settings_AutoComplete"), "False");
    // The stored value now differs from the remote defaults. If the restart applied them again,
    // the music would be off.
    driver->Set("Settings_Music", "True");

    RestartAndWait();
    EXPECT_EQ(StateName(), "Home");
    EXPECT_EQ(driver->Get("Settings_Music"), "True");
    // This list spans both launches, so the second one must not have reported any first-launch
    // step again.
    EXPECT_THAT(Sent("ftue_action", "step"), ElementsAre("first_app_start", "first_home_menu", "start_level_1"));
}

using PlayerLevelTest = ShellTest;

TEST_F(PlayerLevelTest, ASaveAtTheLargestLevelShowsItAndPlaysOnWithoutOverflowing) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    StartAt(kLargest);
    // Elsewhere the displayed level is the player's level plus one, a sum with no room at the top
    // of the int range, so it must read as the largest value itself.
    EXPECT_EQ(GetGame().player.displayedLevel.Value(), kLargest);
    GetGame().interface.states.settings.Activate();
    driver->Wait(0.4s);
    EXPECT_TRUE(CanTap("auto_complete"));
    EnterLevel();
    // Every feature has opened long since, and each greets the level with its popup.
    while (StateName() != "Game") {
        Await("a popup's close button", [this] { return CanTap("close"); });
        Press("close");
    }
    // Three equal tiles make up the whole board, so taking them wins the level in one match.
    Deal("AAA");
    Take({0, 1, 2});
    WaitForState("Win");
    EXPECT_EQ(PlayerLevel(), kLargest);
    EXPECT_EQ(driver->ErrorCount(), 0);
}

class SettingsScreenTest : public ShellTest {
protected:
    void OpenSettings() {
        GetGame().interface.states.settings.Activate();
        driver->Wait(0.4s);
    }

    // Expectations, unlike assertions, let the loop go on, so one run reports every clipped text
    // by its content.
    void ExpectAllTextsFit() {
        for (const VisibleText& text : driver->Texts())
            EXPECT_FALSE(text.clipped) << text.text;
    }
};

TEST_F(SettingsScreenTest, SwitchesAreKeptAndRowsComeWithTheirFeatures) {
    StartAndWait();
    const int minLevel = GetGameplay().autoCompleteConfig->min_level;
    // The displayed level is one above this value. With a minimum of 10, storing 8 shows 9 and the
    // row is hidden; storing 9 further down shows 10, and the row is there after the restart.
    GetGame().framework.playerLevel.SetValue(minLevel - 2);
    OpenSettings();
    EXPECT_FALSE(CanTap("auto_complete"));
    EXPECT_FALSE(CanTap("support")) << "there is nowhere to send a message to";
    EXPECT_EQ(GetGame().player.displayedLevel.Value(), minLevel - 1);
    Press("music");
    GetGame().framework.playerLevel.SetValue(minLevel - 1);

    RestartAndWait();
    EXPECT_EQ(driver->Get("Settings_Music"), "False");
    OpenSettings();
    Press("music");
    Press("auto_complete");
    EXPECT_EQ(driver->Get("Settings_Music"), "True") << "the switch opened in the stored position";
    EXPECT_EQ(driver->Get("Settings_AutoComplete"), "False");
    EXPECT_EQ(driver->Get("Settings_Sounds"), "True");
}

TEST_F(SettingsScreenTest, EveryLanguageCanBeChosenAndFits) {
    // The support row exists only when there is an address to send to. No message is sent here, so
    // one that refuses connections will do.
    options.settings.supportUrl = TestServer::RefusingUrl();
    StartAndWait();
    OpenSettings();
    for (const SupportedLanguage& language : kSupportedLanguages) {
        Press("languages");
        Press(language.name);
        EXPECT_EQ(GetGame().framework.language.Value(), language.language);
        ExpectAllTextsFit();
        Press("close");
        ExpectAllTextsFit();
        Press("support");
        ExpectAllTextsFit();
        Press("close");
    }
    // The loop leaves the last supported language in force, so this title depends on the order of
    // kSupportedLanguages.
    EXPECT_TRUE(Shows("Mga Setting"));
    driver->Back();
    EXPECT_EQ(StateName(), "Home");
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(SettingsScreenTest, ASupportMessageIsKeptUntilItHasArrived) {
    // Nothing is served at the support path yet, so the first attempt to send fails.
    TestServer server;
    options.settings.supportUrl = server.Url("/support");
    StartAndWait();
    OpenSettings();
    Press("support");
    EXPECT_FALSE(CanTap("next"));
    // The field is left and tapped again between the two parts; the second must be added to the
    // first, not replace it.
    for (const char* words : {"The crane", " is lovely"}) {
        Press("message");
        driver->Type(words);
    }
    Press("next");
    Await("the failure", [this] { return Shows("Your message could not be sent. Please try again."); });

    server.Serve("/support", {});
    Press("next");
    Await("the thanks", [this] { return Shows("Thank you! Your message has been sent."); });
    // The failed attempt is counted too, so the message that arrived is at index 1. The assertion
    // guards that index.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(Json::parse(server.Requests()[1].body).at("message"), "The crane is lovely");
    EXPECT_FALSE(CanTap("next"));
}

class TesterAttributionTest : public ShellTest {
protected:
    void StartOn(std::string deviceId) {
        // The list holds one device, a name and an id separated by a tab, so only the id "qa"
        // belongs to a tester. The banner level shows which attribution is in force: 1 normally, 2
        // once the network is "acme".
        _server.Serve("/devices", {.body = "Test phone\tqa\n"});
        SetRemoteValues(R"({
            "ads_config": {"banner_start": 1},
            "config_override_conditions": {"conditions": [{"name": "paid", "network": "acme"}]},
            "ads_config_generic_override":
                {"overrides": [{"conditions": ["paid"], "timing": "final", "config": {"banner_start": 2}}]}
        })");
        options.settings.qaDevicesUrl = _server.Url("/devices");
        options.settings.deviceId = std::move(deviceId);
        options.settings.attribution = {R"({"network": "organic", "campaign": "spring"})"};
        StartAndWait();
    }

    PlayerDataHandler& Data() { return GetGame().player.data; }
    int BannerStart() { return GetGame().framework.adsConfig->banner_start; }

private:
    TestServer _server;
};

TEST_F(TesterAttributionTest, AppliesOnlyOnATestersDeviceAndCanBeUndone) {
    StartOn("player");
    // On a device that is not on the list the choice has no effect at first, but it is stored.
    Data().SetPlayerAttributionData({.network = "acme"});
    EXPECT_EQ(Data().Attribution().network, "organic");
    EXPECT_EQ(BannerStart(), 1);
    driver->Quit();

    StartOn("qa");
    // The choice made in the previous run applies now, without being set again, because the device
    // id is a tester's. It replaces only the network; the campaign still comes from the real
    // attribution.
    EXPECT_EQ(Data().Attribution().network, "acme");
    EXPECT_EQ(Data().Attribution().campaign, "spring");
    EXPECT_EQ(BannerStart(), 2);

    // Empty data takes the override back, and the banner level follows at once.
    Data().SetPlayerAttributionData({});
    EXPECT_EQ(Data().Attribution().network, "organic");
    EXPECT_EQ(BannerStart(), 1);
}

TEST_F(TesterAttributionTest, TheResetKeepsOnlyTheTestersChoices) {
    StartOn("qa");
    GetGame().framework.remoteConfig.SetConfigsForNextLoad("weekend");
    Data().SetPlayerAttributionData({.network = "acme"});
    GetGame().framework.playerLevel.SetValue(30);
    Data().RestartGameWithSelectedAttribution();
    // The quit shows only after a frame has run.
    driver->Wait(kFrameTime);
    ASSERT_TRUE(driver->HasQuit());
    // The game is destroyed before its preferences are opened from the same directory. The level
    // of 30 must be missing from them.
    driver.reset();
    EXPECT_THAT(Preferences(options.engine.dataDirectory).All(),
                ElementsAre(testing::Key("debug_attribution"), testing::Pair("saved_preset_name", "weekend")));

    StartOn("qa");
    EXPECT_TRUE(GetGame().framework.isFirstGame.IsValid());
    EXPECT_EQ(PlayerLevel(), 0);
    EXPECT_EQ(BannerStart(), 2);
    // The stored choice is used up by this start: the banner level already reflects it, and the
    // key is gone.
    EXPECT_FALSE(GetEngine().preferences.HasKey("debug_attribution"));
}

} // namespace
} // namespace zolvane
