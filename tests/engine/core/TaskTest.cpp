/*
 * Checks when flows start, resume and end. An Actor writes to a shared trace as its flows advance
 * and as their locals are released, so one string shows both how far a flow came and the order in
 * which it was torn down. The tests move virtual time by frames and compare the trace.
 */
#include "engine/core/Waits.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down how far its flows get, and when their locals are released.
class Actor : public Owner {
public:
    explicit Actor(std::string& trace) : _trace(trace) {}

    Task<int> Answer(Seconds after) {
        const Local local{_trace, "~answer "};
        co_await Delay(after);
        co_return 42;
    }

    Task<> Ask(Actor* other, bool onlyWatch = false) {
        const Local local{_trace, "~ask "};
        _trace += "ask ";
        Task<int> answer = other->Answer(100ms);
        // Awaiting the task by name only watches it, and it goes on if this flow ends. Moving it
        // in hands it over, and it then ends together with this flow.
        const int value = onlyWatch ? co_await answer : co_await std::move(answer);
        _trace += std::to_string(value) + " ";
    }

    Task<> EndOwnScope(Owner* scope) {
        const Local local{_trace, "~own "};
        co_await EndsWith(*scope);
        co_await NextFrame();
        // The flow ends its own scope here while it is running. It still gets to write "on " and
        // is ended at the next wait.
        scope->EndActivities();
        _trace += "on ";
        co_await NextFrame();
        _trace += "too far ";
    }

    Task<> Throw(bool atOnce) {
        if (!atOnce)
            co_await NextFrame();
        throw std::runtime_error("broken flow");
    }

    Task<> AwaitThrow(bool atOnce) {
        const Local local{_trace, "~outer "};
        co_await Throw(atOnce);
        _trace += "too far ";
    }

private:
    struct Local {
        std::string& trace;
        const char* note;
        ~Local() { trace += note; }
    };

    std::string& _trace;
};

class TaskTest : public RuntimeTest {
protected:
    // Declared before the actors and so destroyed after them; flows that end with their actor
    // still write to it.
    std::string trace;
    std::unique_ptr<Actor> asker = std::make_unique<Actor>(trace);
    std::unique_ptr<Actor> answerer = std::make_unique<Actor>(trace);
};

TEST_F(TaskTest, RunsAtOnceAndResumesOnTheExactFrame) {
    const Task<> task = asker->Ask(answerer.get());
    RunFrames(5);
    EXPECT_EQ(trace, "ask ");
    EXPECT_TRUE(task.IsRunning());
    // A delay of 100ms is over on the sixth frame, not the fifth. The inner flow releases its
    // locals before its value is handed on.
    RunFrame();
    EXPECT_EQ(trace, "ask ~answer 42 ~ask ");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, EndsWithItsOwnerAndTakesTheInnerFlowAlong) {
    // The returned task is dropped, yet the flow goes on, because its life hangs on its owner.
    asker->Ask(answerer.get());
    asker.reset();
    EXPECT_EQ(trace, "ask ~answer ~ask ");
    RunFor(1s);
    EXPECT_EQ(trace, "ask ~answer ~ask ");
}

TEST_F(TaskTest, AWatchedFlowOutlivesItsWatcher) {
    asker->Ask(answerer.get(), true).Cancel();
    EXPECT_EQ(trace, "ask ~ask ");
    RunFor(1s);
    EXPECT_EQ(trace, "ask ~ask ~answer ");
}

TEST_F(TaskTest, EndsWhenTheFlowItWaitsForIsEnded) {
    asker->Ask(answerer.get());
    answerer.reset();
    EXPECT_EQ(trace, "ask ~answer ~ask ");
}

TEST_F(TaskTest, EndedByItsOwnCodeItStopsAtTheNextWait) {
    Owner scope;
    asker->EndOwnScope(&scope);
    RunFrames(3);
    EXPECT_EQ(trace, "on ~own ");
}

TEST_F(TaskTest, AnExceptionEndsOnlyItsOwnChainAndIsLoggedOnce) {
    // This one throws before its first wait, inside the call itself, and the exception must not
    // reach the test.
    asker->AwaitThrow(true);
    asker->AwaitThrow(false);
    CallDelayed(owner, 50ms, [&] { trace += "other "; });
    RunFor(1s);
    EXPECT_EQ(trace, "~outer ~outer other ");
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("broken flow"), HasSubstr("broken flow")));
}

TEST_F(TaskTest, PeriodicCallsDoNotDriftAndStandStillWhileTheGameIsHeld) {
    Owner overlay(runtime.OverlayTimeline());
    int gameCalls = 0;
    int overlayCalls = 0;
    // 110ms times 100 is 11s. Were the next call counted from the frame on which the last one ran,
    // the delays would add up and fewer than 100 would fit. The overlay has its own timeline and
    // goes on through the hold, 11 + 5 = 16 calls.
    CallPeriodically(owner, 110ms, [&] { ++gameCalls; });
    CallPeriodically(overlay, 1s, [&] { ++overlayCalls; });
    RunFor(11s);
    runtime.GameTimeline().Hold();
    RunFor(5s);
    EXPECT_EQ(gameCalls, 100);
    EXPECT_EQ(overlayCalls, 16);
}

} // namespace
} // namespace zolvane
