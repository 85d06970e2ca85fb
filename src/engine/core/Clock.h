#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <optional>

namespace zolvane {

/// The only source of wall-clock time and of the frame count.
class Clock : public Ambient<Clock> {
public:
    /// With a start time the clock is virtual: it moves only with the frames and `Skip`. Without, it is the device's.
    explicit Clock(std::optional<DateTime> virtualStartUtc = {}) : _virtualStart(virtualStartUtc) {}

    DateTime UtcNow() const;
    DateTime LocalNow() const;

    /// The frames' time since the start. No frames run while the application is paused, so pauses do not count.
    Elapsed SinceStart() const { return _sinceStart; }
    std::int64_t FrameCount() const { return _frameCount; }
    bool IsVirtual() const { return _virtualStart.has_value(); }

    void Tick(Seconds frameTime);
    /// Moves the wall clock on, or back, without any frame passing.
    void Skip(Elapsed span) { _skipped += span; }

private:
    std::optional<DateTime> _virtualStart;
    Elapsed _sinceStart{};
    Elapsed _skipped{};
    std::int64_t _frameCount = 0;
};

} // namespace zolvane
