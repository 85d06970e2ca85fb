/*
 * Draws ints and floats from one Mersenne Twister, so a seeded replay depends on the order of both
 * kinds of call.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace zolvane {

struct RandomSource::Generator {
    std::mt19937 bits;
};

RandomSource::RandomSource(std::optional<std::uint32_t> seed) : _generator(std::make_unique<Generator>()) {
    _generator->bits.seed(seed ? *seed : std::random_device()());
}

RandomSource::~RandomSource() = default;

int RandomSource::Range(int min, int maxExclusive) {
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return maxExclusive > min ? std::uniform_int_distribution(min, maxExclusive - 1)(_generator->bits) : min;
}

float RandomSource::Range(float min, float max) {
    const double share = static_cast<double>(_generator->bits()) / std::mt19937::max();
    return std::lerp(min, max, static_cast<float>(share));
}

} // namespace zolvane
