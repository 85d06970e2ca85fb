/*
 * Drives the startup sequence with fake systems and checks its order, its events and its handling
 * of failures. Start hands the systems to the initializer, invokes MainInit and runs a frame,
 * while each fake appends its name to one shared string, so the start order reads as text. The
 * later tests cover neighbours of startup: the record of how the last run ended, events sent
 * before analytics is on the bus, and the main thread dispatcher.
 */
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "support/FrameworkTest.h"

#include <thread>

namespace zolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// Throws fails after the name is recorded, and Hangs returns normally without ever calling
// MarkInitialized.
enum class Conduct { Finishes, Throws, Hangs };

class FakeSystem : public QuillmoreSystem {
public:
    FakeSystem(std::string name, std::string& started, Conduct conduct = Conduct::Finishes)
        : QuillmoreSystem(std::move(name)), _started(started), _conduct(conduct) {}

    void Initialize() override {
        QuillmoreSystem::Initialize();
        // Recorded before the throw, so a failing system still shows in the start order.
        _started += Name();
        if (_conduct == Conduct::Throws)
            throw std::runtime_error("broken");
        if (_conduct == Conduct::Finishes)
            MarkInitialized();
    }

private:
    std::string& _started;
    Conduct _conduct;
};

class StartupTest : public FrameworkTest {
protected:
    // An empty list is allowed and still sends loading_start, which the pause test reads its time
    // from.
    void Start(std::initializer_list<FakeSystem*> systems) {
        for (FakeSystem* system : systems)
            initializer.Add(*system);
        initializer.MainInit.Invoke();
        RunFrame();
    }

    Application application;
    Preferences preferences;
    AppKillDetection killDetection{application, preferences};
    QuillmoreAutoInitializer initializer{killDetection};
    std::string started;
};

TEST_F(StartupTest, SystemsStartInListOrderAfterTheirDependenciesEvenIfThoseThrow) {
    // A is listed first but waits for B, so B and C start before it. B's error counts as settled,
    // or A would never run. L stays out of the string until LazyInit, although its dependency A is
    // done.
    FakeSystem a("A", started), b("B", started, Conduct::Throws), c("C", started), lazy("L", started);
    a.DependsOn(b);
    lazy.DependsOn(a);
    initializer.Add(lazy, QuillmoreAutoInitializer::Stage::Lazy);
    int handled = 0;
    initializer.MainInitHandled.Subscribe(owner, [&] { ++handled; });

    Start({&a, &b, &c});
    RunFor(6s);

    EXPECT_EQ(started, "BCA");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(b.InitializationStatus(), SystemInitializationStatus::Error);
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Error initializing system B.")));
    // Just the start and end events: a startup that finishes promptly sends no loading_progress,
    // even after six seconds.
    ASSERT_EQ(sentEvents.size(), 2u);
    EXPECT_EQ(Sent("loading_start").at(0).at(0), Sent("loading_end").at(0).at(0));
    EXPECT_THAT(initializer.LoadingSequenceId(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    initializer.LazyInit.Invoke();
    RunFrame();
    EXPECT_TRUE(initializer.LazySystemsInitialized());
}

TEST_F(StartupTest, AHangingSystemIsReportedUntilItsFailsafeLetsStartupGoOn) {
    FakeSystem slow("Slow", started, Conduct::Hangs);
    slow.UseFailsafe(7s);

    Start({&slow});
    // Stops half a second short of the 7 s failsafe, then runs far past it, which also shows that
    // progress is reported just once.
    RunFor(6.5s);
    EXPECT_FALSE(initializer.MainSystemsInitialized());
    RunFor(10s);

    EXPECT_TRUE(initializer.MainSystemsInitialized());
    EXPECT_THAT(Sent("loading_progress"), ElementsAre(Contains(Parameter("System_Slow", "InProgress"))));
    EXPECT_NEAR(std::get<double>(Sent("system_force_init").at(0).at(1).parameterValue), 7, 0.05);
}

TEST_F(StartupTest, ASystemWithAMissingDependencyNeverStarts) {
    // X exists as an object but is not added to the initializer, which is what makes it missing
    // for A.
    FakeSystem absent("X", started), a("A", started);
    a.DependsOn(absent);

    Start({&a});

    EXPECT_EQ(started, "");
    EXPECT_FALSE(initializer.MainSystemsInitialized());
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Missing dependency X for system A.")));
}

TEST_F(StartupTest, TheNextRunLearnsOnceHowThisOneEnded) {
    Start({});
    // No time is skipped between this event and the pause, so the same second serves as the
    // expected pause time.
    const auto now = std::get<std::int64_t>(Sent("loading_start").at(0).at(1).parameterValue);
    application.SetPaused(true);
    Clock::Current().Skip(90s);

    EXPECT_THAT(AppKillDetection(application, preferences).BeginRun(),
                ElementsAre(Parameter("current_timestamp_utc", now + 90), Parameter("pause_timestamp_utc", now),
                            Parameter("seconds_since_pause", 90)));
    // The first BeginRun used up the pause record, so a second one returns a single parameter.
    EXPECT_EQ(AppKillDetection(application, preferences).BeginRun().size(), 1u);
}

TEST_F(StartupTest, EventsSentBeforeAnalyticsJoinsTheBusReachItInOrder) {
    Facade emptyBus;
    // Nothing serves LogEvent yet. The bus keeps both commands and delivers them in order once
    // AddSystem brings a handler.
    CustomAnalyticsShortcuts::LogEvent("first");
    CustomAnalyticsShortcuts::LogEvent("second");

    std::vector<std::string> names;
    Subsystem analytics;
    analytics.Serve(CustomAnalyticsCommands::LogEvent, [&](const auto& name, const auto&) { names.push_back(name); });
    emptyBus.AddSystem(std::move(analytics));

    EXPECT_THAT(names, ElementsAre("first", "second"));
}

TEST_F(StartupTest, OnePassOfTheDispatcherRunsEveryJobAndThenTheBackKey) {
    std::string order;
    dispatcher.OnBackPressed.Subscribe(owner, [&] { order += "back"; });
    dispatcher.PressBack();
    // The inner job joins the end of the queue during the pass, so it runs after the thread's job
    // but still in this Update.
    dispatcher.RunOnMain([&] { dispatcher.RunOnMain([&] { order += "nested "; }); });
    dispatcher.RunOnMain([] { throw std::runtime_error("broken"); });
    // The temporary Owner dies at the end of this statement, so its job is dropped.
    dispatcher.RunOnMain(Owner(), [&] { order += "orphan "; });
    // The thread only queues the job, and join makes sure it is queued before Update runs it.
    std::thread([&] { dispatcher.RunOnMain([&] { order += "thread "; }); }).join();

    dispatcher.Update();

    // Back was pressed first but is handled last, after the queue is empty. The throwing job costs
    // one log entry and does not stop the others.
    EXPECT_EQ(order, "thread nested back");
    EXPECT_EQ(Logged().size(), 1u);
}

} // namespace

} // namespace zolvane
