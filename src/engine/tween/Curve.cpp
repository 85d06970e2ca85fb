/*
 * Keeps keys sorted by time, which the binary search in `Evaluate` needs, and joins them with
 * cubic segments.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace zolvane {

Curve::Curve(std::initializer_list<Key> keys) : _keys(keys) {
    SortKeys();
}

Curve Curve::Linear(std::initializer_list<std::pair<float, float>> points) {
    Curve curve;
    for (const auto& [time, value] : points)
        curve._keys.emplace_back(time, value);
    curve.SortKeys();
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        // Two keys at the same time make a step, which has no slope to divide out.
        if (to.time > from.time)
            from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The first key later than `time`, so `span` below is above 0, and of several keys at one time
    // the last counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;

    // A cubic Hermite segment.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

void Curve::SortKeys() {
    // Stable, so that keys at the same time keep the order they were given in, which decides the
    // direction of a step.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

} // namespace zolvane
