#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace zolvane {

/// A function drawn through key frames, and level before the first and after the last. Without keys it is 0.
///
/// `Curve{{0, 0, 5}, {0.21f, 0.21f}, {1, 1, 3}}` sets off steeply, rests and speeds up again.
class Curve {
public:
    struct Key {
        Key(float time, float value, float slope = 0) : Key(time, value, slope, slope) {}
        Key(float time, float value, float inSlope, float outSlope)
            : time(time), value(value), inSlope(inSlope), outSlope(outSlope) {}

        float time;
        float value;
        float inSlope;
        float outSlope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    static Curve Constant(float value) { return {Key(0, value)}; }
    /// Straight lines from one (time, value) point to the next.
    static Curve Linear(std::initializer_list<std::pair<float, float>> points);

    float Evaluate(float time) const;

private:
    void SortKeys();

    std::vector<Key> _keys;
};

} // namespace zolvane
