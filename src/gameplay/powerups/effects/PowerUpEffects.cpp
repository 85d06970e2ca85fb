/*
 * Shows short-lived effects below its own node: touches, wind, and rockets that end in explosions.
 * Each effect gets a child node and a task that destroys it after a fixed time. Clear ends those
 * tasks and removes the children early.
 */
#include "gameplay/powerups/effects/PowerUpEffects.h"

#include "engine/core/Waits.h"
#include "engine/scene/Node.h"
#include "framework/look/Particles.h"
#include "gameplay/powerups/effects/Firework.h"
#include "gameplay/powerups/effects/PowerUpParticles.h"

#include <algorithm>

namespace zolvane {

namespace {

// Has to outlast what is shown. The wind, for one, emits for 750 ms and its particles live up to
// 0.8 s, which makes 1.55 s.
constexpr Seconds kEffectLifetime = 2s;
/// The explosion's clip begins with the last of the whistle.
constexpr Seconds kExplosionSoundLead = 250ms;

/// From -1 for the leftmost of the sources to 1 for the rightmost.
float SpreadOf(const std::vector<Vec3>& sources, Vec3 source) {
    const auto rank = std::ranges::count_if(sources, [source](Vec3 other) { return other.x < source.x; });
    // Sources at x -2, 0 and 3 have ranks 0, 1 and 2, and get -1, 0 and 1. Equal x shares a rank.
    // A single source flies with no swerve, which also avoids dividing by zero.
    return sources.size() < 2 ? 0 : 2 * static_cast<float>(rank) / static_cast<float>(sources.size() - 1) - 1;
}

} // namespace

void PowerUpEffects::Sparkle(Vec3 position) {
    Show(PowerUpParticles::Touch(), position);
}

void PowerUpEffects::BlowWind() {
    Show(PowerUpParticles::Wind(), GetNode().WorldPosition());
}

void PowerUpEffects::LaunchFireworks(const std::vector<Vec3>& sources, const std::vector<Vec3>& targets) {
    _launchAudioData.Play();
    // Every rocket flies for the same 1.5 s, so one clip, started after 1.25 s, serves them all.
    CallDelayed(*this, Firework::kFlightTime - kExplosionSoundLead, [this] { _explosionAudioData.Play(); });
    for (std::size_t index = 0; index < std::min(sources.size(), targets.size()); ++index)
        FireRocket(sources[index], targets[index], SpreadOf(sources, sources[index]), static_cast<int>(index));
}

void PowerUpEffects::Clear() {
    // The tasks hold references to the child nodes, so they must end before those nodes are
    // destroyed.
    EndActivities();
    GetNode().DestroyChildren();
}

Task<> PowerUpEffects::FireRocket(Vec3 start, Vec3 end, float spread, int colorScheme) {
    Firework& firework = BuildFirework(GetNode());
    co_await firework.Fly(start, end, spread);
    Show(PowerUpParticles::Explosion(colorScheme), end);
    RemoveWhenFaded(firework.GetNode());
}

void PowerUpEffects::Show(std::vector<ParticleEffect> effects, Vec3 position) {
    Node& root = GetNode().AddChild("Effect");
    // Keeps the effect at the depth of this node, whatever depth the position has.
    root.SetWorldPosition({position.x, position.y, GetNode().WorldPosition().z});
    for (ParticleEffect& effect : effects)
        AddParticles(root, {}, std::move(effect)).Play();
    RemoveWhenFaded(root);
}

Task<> PowerUpEffects::RemoveWhenFaded(Node& effect) {
    co_await Delay(kEffectLifetime);
    effect.Destroy();
}

} // namespace zolvane
