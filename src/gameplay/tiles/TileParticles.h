#pragma once

#include "engine/particles/ParticleEffect.h"

/// The particle effects of tiles. Those in local space are in a tile's model units.
namespace zolvane::TileParticles {

ParticleEffect UndoTrail();
ParticleEffect PetalsHover();
/// It emits nothing by itself.
ParticleEffect IceSplinters();
/// Glints that keep rising from a tile.
ParticleEffect Glints();

} // namespace zolvane::TileParticles
