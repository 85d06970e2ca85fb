/*
 * Describes the particle effects of tiles as values; playing them is up to the caller. UndoTrail
 * works in world space, so its sizes and speeds are far larger numbers than those given in a
 * tile's units.
 */
#include "gameplay/tiles/TileParticles.h"

#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "gameplay/tiles/TileBody.h"

namespace zolvane::TileParticles {

// Emission follows distance: at 0.06 a unit, a flight of 100 units leaves about 6 particles, which
// stay behind as the emitter moves on.
ParticleEffect UndoTrail() {
    return {.sprites = {CommonSprite("fx_spark"), CommonSprite("fx_dot")},
            .space = ParticleSpace::World,
            .looping = true,
            .rateOverDistance = 0.06f,
            .shape = EmitterShape::Disc(36),
            .lifetime = {0.4f, 1},
            .speed = {10, 60},
            .size = {18, 52},
            .colors = {palette::kGold, palette::kPaleGold},
            .spin = {-120, 120},
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.2f}})};
}

// 500ms at 22 a second gives about 11 petals, and the last is gone after at most 1.9s.
ParticleEffect PetalsHover() {
    return {.sprites = {CommonSprite("fx_petal")},
            .duration = 500ms,
            .rate = 22,
            .shape = EmitterShape::Ring(1.3f),
            .lifetime = {0.9f, 1.4f},
            .speed = {0.8f, 2.2f},
            .size = {0.45f, 0.7f},
            .rotation = {0, 360},
            .gravity = {0, -0.9f},
            .drag = 1.5f,
            .spin = {-140, 140},
            .tumble = {0.4f, 1}};
}

// The splinters fan out over 200 degrees, all but the steep way down. Gravity turns even the
// fastest, at 12 straight up, within about 0.55s.
ParticleEffect IceSplinters() {
    return {.sprites = {CommonSprite("fx_shard"), CommonSprite("fx_shard"), CommonSprite("fx_spark")},
            .shape = EmitterShape::Box(Vec2(kTileBlockSize) * 0.8f),
            .lifetime = {0.45f, 0.85f},
            .direction = {-10, 190},
            .speed = {4, 12},
            .size = {0.35f, 0.85f},
            .rotation = {0, 360},
            .colors = {kWhite, Color::Hex(0xcfeeff), Color::Hex(0x8fd0f7)},
            .gravity = {0, -22},
            .drag = 1,
            .spin = {-420, 420}};
}

ParticleEffect Glints() {
    ParticleEffect effect = Twinkles(Vec2(kTileBlockSize) * 1.1f, 7);
    // These override what Twinkles set. Switching the node on does not start the glints; they wait
    // for Play.
    effect.prewarm = effect.playOnEnable = false;
    effect.direction = {70, 110};
    effect.speed = {0.3f, 0.9f};
    effect.size = {0.5f, 1.1f};
    effect.colors = {kWhite, palette::kPaleGold};
    return effect;
}

} // namespace zolvane::TileParticles
