#pragma once

#include "engine/core/Time.h"

namespace zolvane {

/// Works out when each frame is due and how much time it stands for.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// After a longer stall the game slows down, rather than leaping over what the player was watching.
    static constexpr Seconds kLongestFrame = 100ms;

    /// Returns the time that the frame starting now stands for.
    Seconds BeginFrame(TimePoint now);
    TimePoint NextFrameDue() const { return _due; }

    /// Forgets the last frame, so that a pause does not count as frame time.
    void Reset() { *this = {}; }

private:
    TimePoint _lastFrame;
    TimePoint _due;
};

} // namespace zolvane
