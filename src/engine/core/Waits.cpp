/*
 * Turns time spans into conditions polled in the Flows phase, and builds delayed and repeated
 * calls on them.
 */
#include "engine/core/Waits.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace zolvane {

void Delay::Suspend(Flow& flow, std::coroutine_handle<> frame) const {
    const Timeline& timeline = flow.GetTimeline();
    const Elapsed due = timeline.Time() + _span - kTimeTolerance;
    flow.WaitUntil(frame, Timeline::Phase::Flows, [&timeline, due, startFrame = Clock::Current().FrameCount()] {
        return timeline.Time() >= due && Clock::Current().FrameCount() > startFrame;
    });
}

Task<> CallDelayed(Owner&, Seconds delay, std::function<void()> action) {
    co_await Delay(delay);
    action();
}

Task<> CallNextFrame(Owner& owner, std::function<void()> action) {
    return CallDelayed(owner, 0s, std::move(action));
}

Task<> CallPeriodically(Owner& owner, Seconds period, std::function<void()> action) {
    const Timeline& timeline = owner.GetTimeline();
    // Counting from the previous due time avoids drift. With a period of 1 s, waking at 3.5 s for
    // a call due at 1 s makes the next due 3.5 s, so missed calls are not made up.
    for (Elapsed due = timeline.Time() + period;; due = std::max(due + period, timeline.Time())) {
        co_await Delay(due - timeline.Time());
        kCoreLog.Guard(action);
    }
}

} // namespace zolvane
