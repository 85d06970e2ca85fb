/*
 * Tests how remote values reach a configuration variable during startup and what happens when they
 * are late, malformed or overridden. A fake service keeps three sets of values: those the server
 * offers, those fetched and those active, and a fetch and an activation move them along. The
 * variable's value shows which source won: 10 is the built-in default, 20 was fetched in an
 * earlier run, and 30 is offered now. Simulated time passes only when a test runs frames, so the
 * waits can be checked to a fraction of a second.
 */
#include "framework/remote/RemoteConfigSystem.h"

#include "engine/core/Waits.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/config/AutoCompleteData.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "support/FrameworkTest.h"

namespace zolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct FakeService : Owner, RemoteConfigBackend, QaPresetBackend {
    Task<> Fetch() override {
        co_await Delay(fetchTime);
        fetched = served;
        status = FetchStatus::Success;
    }

    // Takes the path by value, because the coroutine lives on after the caller's argument may be
    // gone.
    Task<RemoteValues> FetchPreset(std::string path) override {
        presetPath = path;
        co_await Delay(1s);
        co_return served;
    }

    // Copies the fetched values over the active ones and tells whether that changed anything.
    bool Activate() override { return std::exchange(active, fetched) != fetched; }
    // Searches a copy, since indexing adds absent keys, and so gives an empty text for them.
    std::string GetString(std::string_view key) const override { return RemoteValues(active)[std::string(key)]; }
    FetchStatus LastFetchStatus() const override { return status; }
    std::string LastFetchFailureReason() const override { return "None"; }

    Seconds fetchTime = 3s;
    RemoteValues served{{"auto_complete", R"({"max_tiles":30})"}, {"switch", "YES"}};
    RemoteValues fetched{{"auto_complete", R"({"max_tiles":20})"}};
    RemoteValues active;
    FetchStatus status = FetchStatus::Pending;
    std::string presetPath;
};

class RemoteConfigSystemTest : public FrameworkTest {
protected:
    void Start(bool isFirstLaunch) {
        Subsystem analytics;
        analytics.Serve(AnalyticsCommands::IsFirstLaunchAfterInstall, [] { return false; });
        // A launch counts as a first one here through an upgrade, with the install answer fixed at
        // false.
        analytics.Serve(AnalyticsCommands::IsFirstLaunchAfterUpgrade, [isFirstLaunch] { return isFirstLaunch; });
        initializer.Add(std::move(analytics));
        initializer.Add(remote);
        remote.Add(config);
        initializer.MainInit.Invoke();
        RunFrame();
    }

    // Puts the overrides among the values already fetched, so that a later launch activates them
    // at once, without waiting for the server.
    void ServeOverrides(const std::string& overrides) {
        service.fetched["auto_complete_generic_override"] = R"({"overrides":[)" + overrides + "]}";
        // The network below contains green, whatever its letter case, so either is met. The last
        // alternative of stray is empty and must not match everything, while site and paid ask for
        // values that the user lacks.
        service.fetched["config_override_conditions"] = R"({"conditions":[
            {"name":"either","network":"red|GREEN","campaign":"*"}, {"name":"stray","network":"blue|"},
            {"name":"site","site_id":"7"}, {"name":"paid","oldIsPayToEarnUser":true}]})";
        attribution.SetValue({.network = "Evergreen_int"});
    }

    Application application;
    Preferences preferences;
    Assets assets;
    AppKillDetection killDetection{application, preferences};
    QuillmoreAutoInitializer initializer{killDetection};
    AttributionDataVariable attribution{"attribution"};
    BoolVariable isPayToEarnUser{"pay_to_earn"};
    FakeService service;
    // Takes the service twice, once for the ordinary values and once for the presets.
    RemoteConfigSystem remote{{service, service, preferences, initializer, attribution, isPayToEarnUser, assets}};
    AutoCompleteDataVariable_Configurable config{"auto_complete", {.enabled = true, .max_tiles = 10}};
};

TEST_F(RemoteConfigSystemTest, AFirstLaunchWaitsForValuesThatReplaceTheWholeRecord) {
    Start(true);
    RunFor(2.9s);
    EXPECT_FALSE(remote.Initialized());
    RunFor(0.2s);

    EXPECT_TRUE(remote.Initialized());
    EXPECT_EQ(config->max_tiles, 30);
    // The built-in default has this on, but the served record leaves it out, so nothing of the
    // default remains.
    EXPECT_FALSE(config->enabled);
    EXPECT_THAT(Sent("remote_config_fetch"), ElementsAre(ElementsAre(Parameter("status", "success"))));
    EXPECT_THAT(Sent("remote_config_initialized"), ElementsAre(Contains(Parameter("success", true))));
}

TEST_F(RemoteConfigSystemTest, ALaterLaunchGoesOnAtOnceWithWhatWasFetchedBefore) {
    Start(false);
    EXPECT_TRUE(remote.Initialized());
    RunFor(5s);
    // The fetch ended after 3 seconds with 30, but its values wait for another launch, so the game
    // does not change under the player.
    EXPECT_EQ(config->max_tiles, 20);
}

TEST_F(RemoteConfigSystemTest, ASlowFetchIsGivenUpAfterTenSecondsAndReportedAsAFailureWhenTheStartIsOver) {
    service.fetchTime = 60s;
    // A saved preset name makes the system request that preset as well, which takes another
    // second.
    preferences.SetString(RemoteConfigSystem::kSAVED_PRESET_NAME, "qa");
    Start(true);
    RunFor(10.1s);

    EXPECT_TRUE(initializer.MainSystemsInitialized());
    EXPECT_EQ(remote.InitializationStatus(), SystemInitializationStatus::Error);
    // Giving up still activates what was fetched earlier, so the value is not the default of 10.
    EXPECT_EQ(config->max_tiles, 20);
    EXPECT_THAT(Sent("remote_config_fetch"),
                ElementsAre(ElementsAre(Parameter("status", "pending")), ElementsAre(Parameter("status", "pending"))));
    EXPECT_THAT(Sent("remote_config_initialized"), testing::IsEmpty()) << "the QA preset is still on its way";

    // Brings the clock to 11.1 seconds, past the 10 of the time-out and the 1 of the preset.
    RunFor(1s);
    EXPECT_THAT(Sent("remote_config_initialized"),
                ElementsAre(testing::AllOf(
                    Contains(Parameter("success", false)),
                    Contains(Parameter("error", "FetchAsync time out. Last fetch status: pending with reason: None")),
                    Contains(Parameter("blocking", true)))));
}

TEST_F(RemoteConfigSystemTest, AMalformedValueBringsBackTheDefault) {
    // A good value was active before, yet the default of 10 replaces it, and the readable 5 is not
    // taken on its own.
    service.active = service.fetched;
    service.fetched["auto_complete"] = R"({"max_tiles":5,"enabled":"no"})";
    Start(false);

    EXPECT_EQ(config->max_tiles, 10);
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Error deserializing auto_complete")));
}

TEST_F(RemoteConfigSystemTest, TheFirstOverrideThatIsDueAndMeetsAnyConditionApplies) {
    // At the combined stage the first entry has no condition to meet, the second has an unknown
    // timing, none of the third's conditions holds and the fourth is not due, which leaves 5. At
    // the final stage the fourth is due and met through either, and it stands before the fifth, so
    // 4 wins.
    ServeOverrides(R"(
        {"timing":"combined","conditions":[],"config":{"max_tiles":1}},
        {"timing":"soon","conditions":["either"],"config":{"max_tiles":2}},
        {"timing":"combined","conditions":["stray","site","paid","unknown"],"config":{"max_tiles":3}},
        {"timing":"final","conditions":["site","either"],"config":{"max_tiles":4}},
        {"timing":"combined","conditions":["either"],"config":{"max_tiles":5}})");
    // Sent before the system has started, so the start has to take account of news that came
    // earlier.
    bus.Notify(AttributionEvents::OnAttributionUpdate, AttributionState::Preliminary, true);

    Start(false);
    EXPECT_EQ(config->max_tiles, 5);
    EXPECT_THAT(Logged(),
                ElementsAre(HasSubstr("Unknown timing value: soon"), HasSubstr("Condition unknown not found")));

    bus.Notify(AttributionEvents::OnAttributionUpdate, AttributionState::Final, true);
    EXPECT_EQ(config->max_tiles, 4);
}

TEST_F(RemoteConfigSystemTest, UnreadableOverridesChangeNothing) {
    // The list holds a number where an object is expected, so the plain remote value of 20 stays.
    ServeOverrides("7");
    Start(false);
    remote.AttributionUpdated(AttributionState::Final);

    EXPECT_EQ(config->max_tiles, 20);
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Failed to deserialize override value for auto_complete")));
}

TEST_F(RemoteConfigSystemTest, StartupWaitsForThePresetWhoseNameCannotChangeThePath) {
    remote.SetConfigsForNextLoad("../a b?c");
    // Even a later launch, which would otherwise go on at once, waits the second that the preset
    // takes.
    Start(false);
    EXPECT_FALSE(remote.Initialized());
    RunFor(1.1s);

    EXPECT_TRUE(remote.Initialized());
    // The slash, space and question mark are encoded, so the whole name stays one part of the
    // path. The dots may be encoded or not.
    EXPECT_THAT(service.presetPath, testing::MatchesRegex("/presets/(\\.|%2E){2}%2Fa%20b%3Fc"));
    EXPECT_EQ(remote.GetPresetConfigValue("switch"), "YES");
    // A key that the preset lacks gives no value at all, which differs from an empty text.
    EXPECT_EQ(remote.GetPresetConfigValue("other"), std::nullopt);
}

} // namespace

} // namespace zolvane
