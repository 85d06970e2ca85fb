#pragma once

#include "engine/particles/Particle.h"

#include <cstdint>

namespace zolvane {

/// Rolls new particles. It draws from the game's chance once, for its seed, so that how many sparks fly never changes
/// what a replayed game deals.
class ParticleSpawner {
public:
    ParticleSpawner();

    Particle Spawn(const ParticleEffect& effect, Vec2 origin);

private:
    /// In [0, 1).
    float Roll();
    float Roll(Spread spread) { return Lerp(spread.min, spread.max, Roll()); }
    std::size_t RollIndex(std::size_t count);

    std::uint32_t _state;
};

} // namespace zolvane
