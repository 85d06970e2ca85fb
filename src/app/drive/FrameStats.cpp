/*
 * Collects the CPU time of each frame and the highest number of draw calls, and on request
 * condenses them into a summary and starts over.
 */
#include "app/drive/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace zolvane {

void FrameStats::Add(Elapsed cpuTime, int drawCalls) {
    _milliseconds.push_back(std::chrono::duration<double, std::milli>(cpuTime).count());
    _maxDrawCalls = std::max(_maxDrawCalls, drawCalls);
}

FrameStats::Summary FrameStats::Take() {
    std::vector<double> times = std::exchange(_milliseconds, {});
    // Without frames the mean would divide by zero, and there would be no last element to read.
    if (times.empty())
        return {};
    std::ranges::sort(times);
    const int frames = static_cast<int>(times.size());
    // The rank counts from 1: 150 frames give 148.5, so rank 149 at index 148. For 50 frames it is
    // rank 50, the slowest.
    const auto p99Rank = static_cast<std::size_t>(std::ceil(frames * 0.99));
    return {.frames = frames,
            .meanMs = std::reduce(times.begin(), times.end()) / frames,
            .p99Ms = times[p99Rank - 1],
            .maxMs = times.back(),
            .maxDrawCalls = std::exchange(_maxDrawCalls, 0)};
}

} // namespace zolvane
