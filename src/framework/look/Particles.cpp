/*
 * Builds effect recipes from two bases, sparks and petals. The lasting ones pass through
 * `Endless`, while the bursts emit everything within one frame. A recipe does nothing until
 * `AddParticles` puts it on a node.
 */
#include "framework/look/Particles.h"

#include "framework/look/Pictures.h"

namespace zolvane {
namespace {

ParticleEffect Sparks() {
    return {.sprites = {CommonSprite("fx_spark"), CommonSprite("fx_star")},
            .lifetime = {0.5f, 0.9f},
            .size = {28, 68},
            .colors = {palette::kGold, palette::kPaleGold, palette::kHalo},
            .spin = {-120, 120},
            .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0.2f}}};
}

// Sets no lifetime, speed or direction; both petal effects add their own.
ParticleEffect Petals() {
    return {.sprites = {CommonSprite("fx_petal")},
            .size = {24, 42},
            .rotation = {0, 360},
            .spin = {-70, 70},
            .sway = {15, 50},
            .tumble = {0.2f, 0.7f}};
}

// Prewarmed and played on enable, so the box is already populated when it appears.
ParticleEffect Endless(ParticleEffect effect, Vec2 area, float perSecond) {
    effect.looping = effect.prewarm = effect.playOnEnable = true;
    effect.rate = perSecond;
    effect.shape = EmitterShape::Box(area);
    return effect;
}

} // namespace

// With radius 220 and drag 4 the speeds run from 308 to 880, so sparks head for resting points 77
// to 220 away.
ParticleEffect SparkleBurst(float radius, int count) {
    ParticleEffect effect = Sparks();
    effect.duration = kFrameTime;
    effect.bursts = {{count}};
    effect.drag = 4;
    // Under drag a particle comes to rest at speed / drag.
    effect.speed = {0.35f * radius * effect.drag, radius * effect.drag};
    return effect;
}

ParticleEffect Twinkles(Vec2 area, float perSecond) {
    return Endless(Sparks(), area, perSecond);
}

ParticleEffect FallingPetals(Vec2 area, float perSecond) {
    ParticleEffect effect = Endless(Petals(), area, perSecond);
    effect.lifetime = {5, 8};
    effect.direction = {240, 265};
    effect.speed = {70, 130};
    // A petal that lives 5 seconds fades in over the first 0.75 and out over the last one.
    effect.alphaOverLife = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}};
    return effect;
}

ParticleEffect PetalBurst(int count) {
    ParticleEffect effect = Petals();
    effect.duration = kFrameTime;
    effect.bursts = {{count}};
    effect.lifetime = {1.8f, 3};
    effect.direction = {20, 160};
    effect.speed = {500, 1500};
    // Against the drag of 2.4 this settles into a fall of about 250 a second, so petals shoot up
    // and then float down.
    effect.gravity = {0, -600};
    effect.drag = 2.4f;
    return effect;
}

ParticleEmitter& AddParticles(Node& parent, Vec2 position, ParticleEffect effect) {
    return parent.AddChild("Particles", position).Add<ParticleEmitter>(std::move(effect));
}

} // namespace zolvane
