#pragma once

#include "engine/core/Time.h"

#include <vector>

namespace zolvane {

/// What the frames cost since it was last asked.
class FrameStats {
public:
    struct Summary {
        int frames = 0;
        double meanMs = 0;
        double p99Ms = 0;
        double maxMs = 0;
        int maxDrawCalls = 0;
    };

    void Add(Elapsed cpuTime, int drawCalls);
    /// Starts counting afresh.
    Summary Take();

private:
    std::vector<double> _milliseconds;
    int _maxDrawCalls = 0;
};

} // namespace zolvane
