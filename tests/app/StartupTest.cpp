/*
 * Starts the game in this process and checks what startup brings up and what outlives a run. One
 * test goes without configured services, one answers the configured addresses from a local server,
 * and one puts a script in the place of the desktop's notifier. Restart quits the game first,
 * while a bare Start kills a running one, and the first test uses the difference to check what has
 * been saved.
 */
#include "app/GameTest.h"
#include "support/TestServer.h"

#include <cstdlib>
#include <thread>

namespace zolvane {

namespace {

using testing::HasSubstr;

struct GameStartupTest : GameTest {
    Framework& GetFramework() { return driver->GetGame().framework; }

    // A failed ASSERT returns from this helper only, so the test itself goes on after a timeout.
    void AwaitSystems(Elapsed limit = 15s) {
        ASSERT_TRUE(driver->WaitUntil([&] { return GetFramework().initializer.MainSystemsInitialized(); }, limit));
    }

    std::string Events() const { return ReadFile(options.engine.dataDirectory / "events.jsonl"); }
};

TEST_F(GameStartupTest, StartsAtOnceWithoutANetworkAndRemembersAcrossRestarts) {
    Start();
    AwaitSystems(0.1s);
    EXPECT_THAT(Events(), testing::ContainsRegex("\"loading_start\".*\"loading_end\""));
    EXPECT_TRUE(GetFramework().isFirstGame.IsValid());
    EXPECT_TRUE(GetFramework().reachability.HasInternet());
    EXPECT_FALSE(GetFramework().support.IsActive());
    driver->Wait(3.5s);
    driver->Set("PlayerData_Level", "7");
    EXPECT_THROW(driver->Set("PlayerData_Purchases", "[{"), CommandError);
    EXPECT_THROW(driver->Get("Unknown"), CommandError);
    EXPECT_EQ(driver->ErrorCount(), 0);

    Restart();
    AwaitSystems(0.1s);
    EXPECT_FALSE(GetFramework().isFirstGame.IsValid());
    EXPECT_FALSE(driver->GetGame().services.analytics.IsFirstLaunchAfterInstall());
    // The first run waited 3.5 seconds, so this time must have been carried over the restart.
    EXPECT_GE(driver->GetGame().services.analytics.TimeSpent(), 3s);
    EXPECT_EQ(GetFramework().sessionCount.Value(), 2);
    EXPECT_EQ(driver->Get("PlayerData_Level"), "7");

    GetFramework().playerLevel.SetValue(8);
    driver->Wait(2 * kFrameTime);
    // Two frames are allowed for the save, as Start then replaces the running game without
    // quitting it.
    Start();
    AwaitSystems();
    EXPECT_EQ(driver->Get("PlayerData_Level"), "8") << "a change is saved even if the game is killed";
    EXPECT_EQ(driver->ErrorCount(), 0);
}

TEST_F(GameStartupTest, UsesTheConfiguredServices) {
    TestServer server;
    server.Serve("/config", {.body = R"({
        "ads_config": {"banner_start": 41},
        "config_override_conditions": {"conditions": [{"name": "paid", "network": "acme"}]},
        "support_message_generic_override": {"overrides": [{"conditions": ["paid"], "timing": "final", "config": {}}]}
    })",
                             .delay = 300ms});
    // The configured id, abc-12, stands here in capitals, between a tab and a CRLF line end, next
    // to a shorter id that it begins with.
    server.Serve("/devices", {.body = "Old phone\tabc-1\r\nNew phone\tABC-12\r\n"});
    server.Serve("/time", {.body = R"({"unixtime": 2000000000})"});
    // The preset is named "a/b c"; its slash has to arrive encoded, or it would split the name
    // into two path segments.
    server.Serve("/app/presets/a%2Fb%20c", {.body = R"({"key": "value"})"});
    options.settings = {.remoteConfigUrl = server.Url("/config"),
                        .qaDevicesUrl = server.Url("/devices"),
                        .qaPresetsUrl = server.Url("/app/"),
                        .worldTimeUrl = server.Url("/time"),
                        .deviceId = "abc-12",
                        .attribution = {R"({"network": "Acme Ads"})"}};
    Start();
    AwaitSystems();
    EXPECT_EQ(GetFramework().adsConfig->banner_start, 41);
    EXPECT_FALSE(GetFramework().supportConfig->isActive);
    EXPECT_TRUE(driver->WaitUntil([&] { return GetFramework().bus.Execute(GamesManagerCommands::IsQADevice); }));
    // The fixture's clock starts in 2026 and this time lies in 2033, so it takes the server's
    // answer to get there.
    EXPECT_TRUE(driver->WaitUntil([] { return Clock::Current().UtcNow() >= DateTime(2'000'000'000s); }));

    GetFramework().remoteConfig.SetConfigsForNextLoad("a/b c");
    // With no answer from this address in the second run, 41 has to come from what the first run
    // kept.
    server.Serve("/config", {.fault = TestServer::Fault::Silence});
    Restart();
    AwaitSystems(5s);
    EXPECT_EQ(GetFramework().adsConfig->banner_start, 41);
    EXPECT_EQ(GetFramework().remoteConfig.GetPresetConfigValue("key"), "value");
}

/// Stands in for the desktop's `notify-send` while it lives.
class FakeNotifySend {
public:
    FakeNotifySend() : _path(std::getenv("PATH")) {
        const auto program = _folder.Path() / "notify-send";
        // printf repeats its format for each argument, so the arguments a and b come out as
        // [a][b]. The rename at the end keeps a waiting reader from seeing a half-written file.
        WriteFile(program, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("PATH", (_folder.Path().string() + ":" + _path).c_str(), 1);
    }
    ~FakeNotifySend() { setenv("PATH", _path.c_str(), 1); }

    std::string AwaitArguments() const {
        const auto output = _folder.Path() / "notify-send.out";
        for (int tries = 0; tries < 1000 && !std::filesystem::exists(output); ++tries)
            std::this_thread::sleep_for(10ms);
        return ReadFile(output);
    }

private:
    TempDir _folder;
    std::string _path;
};

TEST_F(GameStartupTest, RemindersShowWhilePausedAndAreWithdrawnOnResume) {
    const FakeNotifySend notifySend;
    Start();
    AwaitSystems();
    const Owner feature;
    for (const int delay : {0, 60, 600})
        GetFramework().notifications.AddManagedNotification(feature, [delay] {
            return ManagedLocalNotification{fmt::format("After {}", delay), "$(reboot); --help", delay};
        });

    driver->Pause();
    const std::string saved = GetEngine().preferences.GetString("Notifications_Schedule");
    EXPECT_THAT(saved, testing::AllOf(HasSubstr("After 600"), testing::Not(HasSubstr("After 0"))));
    driver->Skip(61s);
    // After 61 seconds the 60-second reminder is due and the 600-second one is not. The body has
    // to come through as plain text, and the -- before the title ends the options.
    EXPECT_THAT(notifySend.AwaitArguments(), testing::EndsWith("[--][After 60][$(reboot); --help]"));
    driver->Resume();
    EXPECT_THAT(driver->GetGame().services.notificationSchedule->entries, testing::IsEmpty());
}

} // namespace

} // namespace zolvane
