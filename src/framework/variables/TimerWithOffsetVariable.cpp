/*
 * Runs a countdown to a stored end: Start subscribes the timer to TimeUpdater, and Update stops it
 * once no time remains. The remaining time is worked out afresh from the stored end and a clock
 * moved by the stored offset, so no counter is kept. Edits go through ForceSerialize, which marks
 * them for saving and tells the listeners at once.
 */
#include "framework/variables/TimerWithOffsetVariable.h"

#include "engine/core/Clock.h"
#include "framework/systems/TimeUpdater.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/MathExtensions.h"

namespace zolvane {

using std::chrono::seconds;

seconds TimerOffset::Span() const {
    return std::chrono::days(d) + std::chrono::hours(h) + std::chrono::minutes(m) + seconds(s);
}

void TimerOffset::Fields(Archive& archive) {
    archive.Field("d", d);
    archive.Field("h", h);
    archive.Field("m", m);
    archive.Field("s", s);
}

void TimerDataWithOffset::Fields(Archive& archive) {
    archive.Field("startTimestamp", startTimestamp);
    archive.Field("endTimestamp", endTimestamp);
    archive.Field("timeOffset", timeOffset);
}

void TimerWithOffsetVariable::Start() {
    TimeUpdater::Current().Subscribe(*this);
    _isRunning = true;
}

void TimerWithOffsetVariable::Stop() {
    TimeUpdater::Current().Unsubscribe(*this);
    _isRunning = false;
}

void TimerWithOffsetVariable::SetStartAndEndTime(std::int64_t start, std::int64_t end) {
    Edit().startTimestamp = start;
    Edit().endTimestamp = end;
    // Comes before ForceSerialize, so the listeners that it calls already find the timer running.
    Start();
    ForceSerialize();
}

void TimerWithOffsetVariable::Update() {
    OnUpdate.Invoke();
    if (GetRemainingTime() > 0s)
        return;
    // Stops before the event, so a listener may start a new period without this call ending it.
    Stop();
    OnExpired.Invoke();
}

void TimerWithOffsetVariable::SetTimeOffset(TimerOffset offset) {
    Edit().timeOffset = offset;
    ForceSerialize();
    Update();
}

DateTime TimerWithOffsetVariable::Now() const {
    return Clock::Current().UtcNow() + TimeOffset().Span();
}

seconds TimerWithOffsetVariable::GetRemainingTime() const {
    const DateTime end = DateTimeExtensions::ToDateTime(Value().endTimestamp);
    // Rounding up keeps the timer from expiring early: 0.2 s left counts as 1, while 0.5 s past
    // the end gives 0 and expires.
    return seconds(SaturateToInt(std::chrono::ceil<seconds>(end - Now()).count()));
}

} // namespace zolvane
