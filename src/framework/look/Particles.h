#pragma once

#include "engine/particles/ParticleEmitter.h"

// The game's common effects. Change a recipe's fields for a variation.

namespace zolvane {

/// Golden sparks that fly out about that far, once for each `Play`.
ParticleEffect SparkleBurst(float radius = 220, int count = 22);
/// Sparks that keep glinting within a box of that size, for as long as it is on screen.
ParticleEffect Twinkles(Vec2 area, float perSecond = 5);
/// Petals that keep drifting down through a box of that size, for as long as it is on screen.
ParticleEffect FallingPetals(Vec2 area, float perSecond = 1.5f);
/// Petals thrown up in celebration, once for each `Play`.
ParticleEffect PetalBurst(int count = 36);

ParticleEmitter& AddParticles(Node& parent, Vec2 position, ParticleEffect effect);

} // namespace zolvane
