/*
 * Runs the web-backed remote config, reachability, support and event log code, and the test ad
 * network, against a loopback server, a scratch folder and the fixture's clock. A test sets an
 * answer with Serve, starts an operation, then drives frames until a condition holds. The members
 * are built anew for each test, so a "next run" is played by making a second object on the same
 * preferences within one test.
 */
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "services/ads/TestAdNetwork.h"
#include "services/analytics/EventLog.h"
#include "services/web/WebConnectivityProbe.h"
#include "services/web/WebRemoteConfig.h"
#include "services/web/WebSupport.h"
#include "support/Files.h"
#include "support/FrameworkTest.h"
#include "support/TestServer.h"

#include <sys/stat.h>

namespace zolvane {

namespace {

struct BackEndsTest : FrameworkTest {
    void RunUntil(const std::function<bool()>& condition) {
        // The bound of 20 seconds' worth of frames turns a condition that never comes true into a
        // failed assertion instead of a hang.
        for (int frame = 0; frame < 20 * kFramesPerSecond && !condition(); ++frame)
            RunFrame();
        // A fatal assertion leaves this function alone, so the caller's next lines still run after
        // a failure.
        ASSERT_TRUE(condition());
    }

    void Fetch(WebRemoteConfig& remote, TestServer::Answer answer) {
        // The answer must be in place before the request goes out, since a path without one gets a
        // 404.
        server.Serve("/", std::move(answer));
        const Task<> fetch = remote.Fetch();
        RunUntil([&] { return !fetch.IsRunning(); });
    }

    TestServer server;
    WebClient web;
    Preferences preferences;
    TempDir folder;
};

TEST_F(BackEndsTest, FetchedAndActiveValuesStayApartAcrossRuns) {
    WebRemoteConfig first(web, server.Url(), preferences);
    // The delay holds the answer back, so the fetch cannot finish in the frame that starts it.
    Fetch(first, {.body = R"({"text": "a \"b\"", "record": {"a": [true], "z": 1}})", .delay = 200ms});
    EXPECT_EQ(first.LastFetchStatus(), FetchStatus::Success);
    // A successful fetch does not change what the getters give; that takes Activate.
    EXPECT_EQ(first.GetString("text"), "");

    // Shares nothing with `first` but the preferences, so Activate finds values that were stored
    // there by the earlier fetch. The second call returns false because nothing new is waiting.
    WebRemoteConfig second(web, server.Url(), preferences);
    EXPECT_TRUE(second.Activate());
    EXPECT_FALSE(second.Activate());
    // Fetched but not activated, so `third` must still give the older values.
    Fetch(second, {.body = "{}"});

    const WebRemoteConfig third(web, server.Url(), preferences);
    EXPECT_EQ(third.GetString("text"), R"(a "b")");
    // A value that is not a string reads as compact JSON: the spaces of the served text are gone.
    EXPECT_EQ(third.GetString("record"), R"({"a":[true],"z":1})");
}

TEST_F(BackEndsTest, ABrokenAnswerKeepsTheValuesThereAre) {
    WebRemoteConfig remote(web, server.Url(), preferences);
    // Not activated here. The first Activate in the loop comes after a failed fetch and must still
    // bring in this 1.
    Fetch(remote, {.body = R"({"a": 1})"});
    // "Error" means no complete, successful response came; "Invalid" means one came whose body is
    // not a JSON object. The cut case announces 8 bytes and sends 4. The last case nests 100,000
    // arrays, which must be refused like other malformed text.
    const std::vector<std::pair<TestServer::Answer, std::string>> cases{
        {{.status = 500, .body = "{}"}, "Error"},
        {{.body = R"({"a": 2})", .fault = TestServer::Fault::CutShort}, "Error"},
        {{.body = R"({"a": 2)"}, "Invalid"},
        {{.body = "null"}, "Invalid"},
        {{.body = "[1]"}, "Invalid"},
        {{.body = R"({"a": )" + std::string(100'000, '[')}, "Invalid"},
    };
    for (const auto& [answer, reason] : cases) {
        Fetch(remote, answer);
        remote.Activate();
        EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Failure);
        EXPECT_EQ(remote.LastFetchFailureReason(), reason);
        EXPECT_EQ(remote.GetString("a"), "1");
    }
}

TEST_F(BackEndsTest, ReachabilityFollowsTheServer) {
    const Application application;
    WebConnectivityProbe probe(web, server.Url(), application);
    InternetReachability reachability(probe);
    std::vector<bool> changes;
    reachability.OnInternetConnectionChanged.Subscribe(owner, [&](bool online) { changes.push_back(online); });

    reachability.Initialize();
    RunUntil([&] { return reachability.Initialized(); });
    // Nothing is served yet, so these three requests all got a 404, and the first change reported
    // is false. The default answer set next has status 200, which turns it to true.
    EXPECT_EQ(server.Requests().size(), 3u);
    server.Serve("/", {});
    RunUntil([&] { return reachability.HasInternet(); });
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

// The references must outlive the coroutine, while `message` lives in its frame across the await.
Task<> Send(Owner&, WebSupport& support, std::optional<bool>& arrived) {
    const SupportMessage message{"me@example.org", "A \"tile\" is stuck"};
    arrived = co_await support.Send(message);
}

TEST_F(BackEndsTest, SupportSaysWhetherTheMessageArrived) {
    WebSupport support(web, server.Url());
    for (const int status : {200, 503}) {
        server.Serve("/", {.status = status});
        std::optional<bool> arrived;
        // The task is not kept here, so the end is seen through `arrived` gaining a value.
        Send(owner, support, arrived);
        RunUntil([&] { return arrived.has_value(); });
        EXPECT_EQ(arrived, status == 200);
    }
    EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr(R"("message":"A \"tile\" is stuck")"));
}

TEST_F(BackEndsTest, EventsKeepTheirParametersInOrderAfterHalfALine) {
    // The half line stands for a write that was interrupted. The new event must start on a line of
    // its own, so that the broken one spoils nothing after it.
    const auto file = folder.Path() / "events.jsonl";
    WriteFile(file, "{\"chan");
    EventLog(folder.Path()).Write("analytics", "won", {{"z", 1}, {"a", 0.5}, {"m", true}});
    EXPECT_EQ(ReadFile(file), "{\"chan\n"
                              R"({"channel":"analytics","name":"won","parameters":{"z":1,"a":0.5,"m":"true"}})"
                              "\n");
}

TEST_F(BackEndsTest, APipeOrAFolderInPlaceOfTheEventsIsLeftAlone) {
    using std::filesystem::file_type;
    for (const file_type type : {file_type::fifo, file_type::directory}) {
        const auto file = folder.Path() / (type == file_type::fifo ? "pipe.jsonl" : "folder.jsonl");
        // Opening a pipe the usual way would wait until something read from it.
        ASSERT_TRUE(type == file_type::fifo ? mkfifo(file.c_str(), 0600) == 0
                                            : std::filesystem::create_directory(file));
        // Each line takes 5 bytes with its line break, so the third would pass the limit of 10 and
        // make a regular file give way.
        BoundedLineFile events(file, 10);
        for (const char* line : {"1111", "2222", "3333"})
            events.Append(line);
        EXPECT_EQ(std::filesystem::status(file).type(), type);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".1")) << "a full file would have been renamed";
    }
}

TEST_F(BackEndsTest, AFullFileMakesWayForANewOne) {
    // Two lines of 5 bytes fill the 10. "3333" moves the first pair to log.1, and "5555" moves the
    // second pair over it, so the first pair is gone.
    BoundedLineFile file(folder.Path() / "log", 10);
    for (const char* line : {"1111", "2222", "3333", "4444", "5555"})
        file.Append(line);
    EXPECT_EQ(ReadFile(folder.Path() / "log.1"), "3333\n4444\n");
    EXPECT_EQ(ReadFile(folder.Path() / "log"), "5555\n");
}

// Keeps the close request that Open receives, so that a test can press "close" at a moment of its
// choice.
struct FakePresenter : TestAdPresenter {
    void SetBannerVisible(bool) override {}
    void Open(AdFormat, std::function<void()> request) override { requestClose = std::move(request); }
    void ShowCountdown(int, bool) override {}
    void Close() override {}

    std::function<void()> requestClose;
};

TEST_F(BackEndsTest, OnlyARewardedAdClosesEarlyAndThenEarnsNothing) {
    // Declared before the network, so that it is destroyed after the network that points to it.
    FakePresenter presenter;
    TestAdNetwork network;
    network.SetPresenter(&presenter);
    // The ad must count its time even while the game stands still.
    runtime.GameTimeline().Hold();
    const auto watch = [&](AdFormat format, Seconds span) {
        // Shared with the callback, because an ad that stays open can outlive this call, and a
        // reference to a local would dangle.
        const auto outcome = std::make_shared<std::string>("open");
        network.ShowFullScreen(format, [outcome](bool completed) { *outcome = completed ? "completed" : "early"; });
        RunFor(span);
        presenter.requestClose();
        return *outcome;
    };
    // The two rewarded spans lie on either side of the moment the reward is earned. The
    // interstitial ignores the request at 2 s, so its callback has not run.
    EXPECT_EQ(watch(AdFormat::Rewarded, 4.5s), "early");
    EXPECT_EQ(watch(AdFormat::Rewarded, 5.5s), "completed");
    EXPECT_EQ(watch(AdFormat::Interstitial, 2s), "open");
}

} // namespace

} // namespace zolvane
