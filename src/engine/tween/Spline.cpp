/*
 * Runs a smooth curve through the points and measures it at ten samples a segment, so that At can
 * turn a share of the length into a place by searching the table of distances.
 */
#include "engine/tween/Spline.h"

#include <algorithm>

namespace zolvane {

namespace {

constexpr std::size_t kSamplesPerSegment = 10;

bool Coincide(Vec3 a, Vec3 b) {
    constexpr float kTolerance = 1e-4f;
    return glm::distance(a, b) < kTolerance;
}

} // namespace

Spline::Spline(std::vector<Vec3> points) : _points(std::move(points)), _distances{0.0f} {
    _points.erase(std::unique(_points.begin(), _points.end(), Coincide), _points.end());
    // Throws if there are no points. With a single one the loop adds nothing, and At returns that
    // point.
    Vec3 previous = _points.at(0);
    for (std::size_t sample = 1; sample <= (_points.size() - 1) * kSamplesPerSegment; ++sample) {
        const Vec3 point = AtSample(static_cast<float>(sample));
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::At(float share) const {
    const float distance = Clamp01(share) * _distances.back();
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.end())
        return _points.back();
    const auto sample = next - 1;
    // With distances 0, 2 and 6, a distance of 3 lies a quarter of the way past sample 1, so the
    // curve is read at 1.25.
    return AtSample(static_cast<float>(sample - _distances.begin()) + InverseLerp(*sample, *next, distance));
}

Vec3 Spline::AtSample(float sample) const {
    const std::size_t last = _points.size() - 1;
    const float along = sample / kSamplesPerSegment;
    // The final sample would give an index one too high. Held back, it is read at t = 1 of the
    // last segment.
    const std::size_t segment = std::min(static_cast<std::size_t>(along), last - 1);
    const float t = along - static_cast<float>(segment);

    // Beyond its ends the curve is thought to go straight on.
    const Vec3 from = _points[segment];
    const Vec3 to = _points[segment + 1];
    const Vec3 before = segment > 0 ? _points[segment - 1] : 2.0f * from - to;
    const Vec3 after = segment + 1 < last ? _points[segment + 2] : 2.0f * to - from;

    const Vec3 linear = to - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cube));
}

} // namespace zolvane
