#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <utility>

namespace zolvane {

Seconds FramePacer::BeginFrame(TimePoint now) {
    constexpr auto kPeriod = std::chrono::duration_cast<TimePoint::duration>(kFrameTime);
    // Counting from when this frame was due keeps late wake-ups from adding up; frames that were missed are let go.
    _due = (now - _due < kPeriod ? _due : now) + kPeriod;

    const TimePoint last = std::exchange(_lastFrame, now);
    return last == TimePoint{} ? kFrameTime : std::min<Seconds>(now - last, kLongestFrame);
}

} // namespace zolvane
