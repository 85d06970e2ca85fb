/*
 * Moves one particle and turns its state into a textured quad. Advance alone changes the particle;
 * Place and Look work from its age and start values, so drawing leaves the simulation as it was.
 */
#include "engine/particles/Particle.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace zolvane {

namespace {

/// A tumbling particle never turns quite edge-on, where it would flicker.
constexpr float kThinnestTumble = 0.25f;

float Wave(float turns) {
    return std::sin(turns * glm::two_pi<float>());
}

} // namespace

void Particle::Advance(const ParticleEffect& effect, float seconds) {
    // Position moves by the mean of the old and new velocity: speeding up from 0 to 10 over 0.1 s
    // covers 0.5.
    const Vec2 before = velocity;
    velocity = (velocity + effect.gravity * seconds) * std::exp(-effect.drag * seconds);
    position += (before + velocity) * (seconds / 2);
    rotation += spin * seconds;
    age += seconds;
}

Vec2 Particle::Place(const ParticleEffect& effect, std::optional<Vec2> target) const {
    Vec2 place = position;
    // Taking away the wave at birth makes the sway start from nothing, whatever the phase.
    if (sway != 0)
        place.x += sway * (Wave(phase + age * swayFrequency) - Wave(phase));
    return target ? Lerp(place, *target, effect.attractionOverLife.Evaluate(age / lifetime)) : place;
}

Quad Particle::Look(const ParticleEffect& effect, Vec2 place, const Color& tint) const {
    const float life = age / lifetime;
    Color shade = color * effect.colorOverLife.At(life) * tint;
    shade.a *= effect.alphaOverLife.Evaluate(life);

    const Sprite& picture = effect.sprites[sprite];
    // One factor serves both axes and keeps the proportions: size 32 with a sprite 64 wide gives
    // 0.5.
    Vec2 scale(size * effect.sizeOverLife.Evaluate(life) / picture.size.x);
    if (tumble != 0)
        scale.x *= Lerp(kThinnestTumble, 1.0f, std::abs(Wave(phase + age * tumble)));

    const float angle = glm::radians(rotation) + (effect.alignToMotion ? std::atan2(velocity.y, velocity.x) : 0);
    const Vec2 right(std::cos(angle), std::sin(angle));
    const Vec2 up(-right.y, right.x);

    Quad quad = MakeQuad(picture.Bounds(), picture.uvBottomLeft, picture.uvTopRight, shade);
    for (Vertex& corner : quad)
        corner.position = place + right * (corner.position.x * scale.x) + up * (corner.position.y * scale.y);
    return quad;
}

} // namespace zolvane
