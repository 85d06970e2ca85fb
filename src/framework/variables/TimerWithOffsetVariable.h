#pragma once

#include "engine/core/Time.h"
#include "framework/events/Events.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

/// How far a tester has moved a timer's clock on.
struct TimerOffset {
    int d = 0;
    int h = 0;
    int m = 0;
    int s = 0;

    std::chrono::seconds Span() const;
    void Fields(Archive& archive);
};

struct TimerDataWithOffset {
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    TimerOffset timeOffset;

    void Fields(Archive& archive);
};

/// A stored period in UTC that reports its end. That it is running is not stored: after a restart its owner calls
/// `Start` again, and an end that has passed meanwhile expires on the first tick.
class TimerWithOffsetVariable : public ReactiveVariable<TimerDataWithOffset> {
public:
    using ReactiveVariable::ReactiveVariable;

    void Start();
    void Stop();
    /// Stores the period, in unix seconds, and starts.
    void SetStartAndEndTime(std::int64_t start, std::int64_t end);
    /// The tick of a running timer, once a second.
    void Update();

    const TimerOffset& TimeOffset() const { return Value().timeOffset; }
    /// Takes effect at once, without waiting for a tick.
    void SetTimeOffset(TimerOffset offset);

    /// UTC plus the offset.
    DateTime Now() const;
    /// Negative once the end has passed.
    std::chrono::seconds GetRemainingTime() const;
    /// Also true of a timer that was never started in this run.
    bool Expired() const { return !_isRunning; }

    SimpleEvent OnExpired;
    SimpleEvent OnUpdate;

private:
    bool _isRunning = false;
};

} // namespace zolvane
