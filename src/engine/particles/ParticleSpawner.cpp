#include "engine/particles/ParticleSpawner.h"

#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace zolvane {

ParticleSpawner::ParticleSpawner()
    : _state(static_cast<std::uint32_t>(RandomRange(1, std::numeric_limits<int>::max()))) {}

Particle ParticleSpawner::Spawn(const ParticleEffect& effect, Vec2 origin) {
    const float angle = glm::radians(Roll(effect.direction));
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 inBox = effect.shape.box * (Vec2{Roll(), Roll()} - 0.5f);
    // The root spreads them evenly over a disc instead of crowding its centre.
    const float radius = Lerp(effect.shape.radius.min, effect.shape.radius.max, std::sqrt(Roll()));

    return {
        .position = origin + inBox + direction * radius,
        .velocity = direction * Roll(effect.speed),
        .lifetime = Roll(effect.lifetime),
        .sprite = RollIndex(effect.sprites.size()),
        .color = effect.colors.empty() ? kWhite : effect.colors[RollIndex(effect.colors.size())],
        .size = Roll(effect.size),
        .rotation = Roll(effect.rotation),
        .spin = Roll(effect.spin),
        .sway = Roll(effect.sway),
        .swayFrequency = Roll(effect.swayFrequency),
        .tumble = Roll(effect.tumble),
        .phase = Roll(),
    };
}

float ParticleSpawner::Roll() {
    // Marsaglia's xorshift: plenty for the eye, and it keeps <random> out of a header that most views include.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    constexpr std::uint32_t kSteps = 1 << 16;
    return static_cast<float>(_state % kSteps) / kSteps;
}

std::size_t ParticleSpawner::RollIndex(std::size_t count) {
    return static_cast<std::size_t>(Roll() * static_cast<float>(count));
}

} // namespace zolvane
