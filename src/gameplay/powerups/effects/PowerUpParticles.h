#pragma once

#include "engine/particles/ParticleEffect.h"

#include <string_view>

namespace zolvane {

/// From the power-ups' own atlas.
Sprite PowerUpSprite(std::string_view name);

/// Each effect is several emitters, listed back to front. None outlasts two seconds but the trail.
namespace PowerUpParticles {

std::vector<ParticleEffect> Touch();
/// Crosses the whole board from the left.
std::vector<ParticleEffect> Wind();
std::vector<ParticleEffect> Trail();
/// Rockets with different numbers burst in different colours.
std::vector<ParticleEffect> Explosion(int colorScheme);

} // namespace PowerUpParticles

} // namespace zolvane
