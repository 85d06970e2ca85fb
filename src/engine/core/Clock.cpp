/*
 * Gives the wall-clock time, from the frames' total under a virtual start and from the system
 * clock otherwise.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace zolvane {

using std::chrono::milliseconds;
using std::chrono::system_clock;

DateTime Clock::UtcNow() const {
    // Rounds the total, not each frame, so that fractions do not add up to drift.
    if (_virtualStart)
        return *_virtualStart + std::chrono::round<milliseconds>(_sinceStart + _skipped);
    return std::chrono::floor<milliseconds>(system_clock::now()) + std::chrono::round<milliseconds>(_skipped);
}

DateTime Clock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    // At an offset of 7200 seconds, 12:00 UTC becomes 14:00; if the conversion fails, it stays
    // UTC.
    return localtime_r(&seconds, &local) ? utc + std::chrono::seconds(local.tm_gmtoff) : utc;
}

void Clock::Tick(Seconds frameTime) {
    _sinceStart += frameTime;
    ++_frameCount;
}

} // namespace zolvane
