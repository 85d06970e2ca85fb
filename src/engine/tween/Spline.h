#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace zolvane {

/// A Catmull-Rom curve through points, measured so that it can be travelled at an even pace.
class Spline {
public:
    /// Needs at least one point. One that repeats the point before it is dropped.
    explicit Spline(std::vector<Vec3> points);

    /// The place at a share of its length, clamped to its ends.
    Vec3 At(float share) const;

private:
    Vec3 AtSample(float sample) const;

    std::vector<Vec3> _points;
    /// How far along the curve each sample lies.
    std::vector<float> _distances;
};

} // namespace zolvane
