/*
 * Spreads a seed over a table of 55 numbers, then makes each sample by subtracting one entry from
 * another and storing the result in place of the first. Next and NextDouble each use up one
 * sample, so the number and order of calls decide what later draws give.
 */
#include "board/random/SeededRandom.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace zolvane {

namespace {

constexpr int kMseed = 161803398;
constexpr int kMbig = std::numeric_limits<int>::max();
constexpr int kFillStride = 21;
constexpr int kMixingPasses = 4;
constexpr int kMixingLag = 30;

/// Large seeds overflow here, and the sequence is defined by the wrapped result.
int WrappedDifference(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

int Lifted(int value) {
    return value < 0 ? value + kMbig : value;
}

} // namespace

SeededRandom::SeededRandom(int seed) {
    // The smallest int has no positive counterpart, so std::abs cannot take it.
    int mj = kMseed - (seed == std::numeric_limits<int>::min() ? kMbig : std::abs(seed));
    int mk = 1;
    _table[kLength] = mj;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach each of 1 to 54 once.
        const int slot = kFillStride * i % kLength;
        _table[slot] = mk;
        mk = Lifted(WrappedDifference(mj, mk));
        mj = _table[slot];
    }
    for (int pass = 0; pass < kMixingPasses; ++pass)
        for (int i = 1; i <= kLength; ++i)
            _table[i] = Lifted(WrappedDifference(_table[i], _table[1 + (i + kMixingLag) % kLength]));
}

int SeededRandom::Sample() {
    _inext = _inext % kLength + 1;
    _inextp = _inextp % kLength + 1;
    const int difference = WrappedDifference(_table[_inext], _table[_inextp]);
    // A sample equal to kMbig would make NextDouble return 1.
    return _table[_inext] = difference == kMbig ? kMbig - 1 : Lifted(difference);
}

int SeededRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue)
        throw std::invalid_argument("minValue is greater than maxValue");
    const auto range = static_cast<double>(std::int64_t{maxValue} - minValue);
    return static_cast<int>(minValue + static_cast<std::int64_t>(NextDouble() * range));
}

double SeededRandom::NextDouble() {
    return Sample() * (1.0 / kMbig);
}

} // namespace zolvane
