#pragma once

#include <array>

namespace zolvane {

/// Knuth's subtractive generator. The seeds in the level lines and the daily level of every date depend on its exact
/// sequence.
class SeededRandom {
public:
    /// A seed and its negative give the same sequence.
    explicit SeededRandom(int seed);

    /// The raw sample behind both draws.
    int Sample();
    /// In [minValue, maxValue). Throws `std::invalid_argument` when the bounds are the wrong way round.
    int Next(int minValue, int maxValue);
    /// In [0, 1).
    double NextDouble();

private:
    static constexpr int kLength = 55;

    /// Counted from 1.
    std::array<int, kLength + 1> _table{};
    int _inext = 0;
    int _inextp = 21;
};

/// The seed so many steps on. It wraps, as all arithmetic on seeds does.
constexpr int OffsetSeed(int seed, int steps) {
    return static_cast<int>(static_cast<unsigned>(seed) + static_cast<unsigned>(steps));
}

} // namespace zolvane
