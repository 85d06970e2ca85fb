/*
 * Builds and replays the burst of particles shown for a match. Each pooled effect is one inactive
 * node with four particle layers that start together when it is enabled. Play fills the pool on
 * first use, places an effect, waits, and puts it back, so overlapping matches each have their
 * own.
 */
#include "gameplay/effects/MatchEffectPool.h"

#include "engine/core/Waits.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"

namespace zolvane {

namespace {

constexpr int kInitialEffects = 5;
/// The three tiles of a match in the tank.
constexpr Vec2 kSourceBox{280, 80};

// A single glow, drawn additively. Its size runs from 520 * 0.6 = 312 to the full 520 at 30% of
// its life, 0.12 s in, and swells on to 572 while it fades.
ParticleEffect Flash() {
    return {.sprites = {CommonSprite("glow")},
            .additive = true,
            .bursts = {{1}},
            .lifetime = 0.4f,
            .size = 520,
            .colors = {palette::kHalo},
            .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 1.1f}},
            .alphaOverLife = {{0, 0.2f}, {0.15f, 0.85f}, {1, 0}}};
}

// Starts 80 ms after the flash and widens from a quarter of its size, 110, to 440. It is gone at
// about 530 ms.
ParticleEffect Ripple() {
    return {.sprites = {CommonSprite("fx_ring")},
            .bursts = {{1, 80ms}},
            .lifetime = 0.45f,
            .size = 440,
            .colors = {palette::kPaleGold},
            .sizeOverLife = {{0, 0.25f, 2}, {1, 1}},
            .alphaOverLife = {{0, 0.9f}, {1, 0}}};
}

// Two bursts, 22 sparks in all, spread over the box and not from one point. The last can live
// until 120 + 850 = 970 ms.
ParticleEffect Sparks() {
    return {.sprites = {CommonSprite("fx_spark"), CommonSprite("fx_star")},
            .bursts = {{10}, {12, 120ms}},
            .shape = EmitterShape::Box(kSourceBox),
            .lifetime = {0.45f, 0.85f},
            .speed = {260, 760},
            .size = {30, 66},
            .colors = {palette::kPaleGold, palette::kHalo, palette::kCream},
            .drag = 4.5f,
            .spin = {-120, 120},
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}}};
}

// Petals start in a fan centred on straight up, and gravity then pulls them down. They are the
// last to go, at 120 + 880 = 1000 ms at the latest, so a shorter duration in Play cuts them off.
ParticleEffect Petals() {
    return {.sprites = {CommonSprite("fx_petal")},
            .bursts = {{10, 120ms}},
            .shape = EmitterShape::Box(kSourceBox),
            .lifetime = {0.65f, 0.88f},
            .direction = {40, 140},
            .speed = {420, 860},
            .size = {28, 42},
            .rotation = {0, 360},
            .gravity = {0, -900},
            .drag = 2.8f,
            .spin = {-260, 260},
            .tumble = {0.8f, 1.8f}};
}

Node& BuildMatchEffect(Node& parent) {
    Node& root = parent.AddChild("MatchEffect").SetActive(false);
    // Taken by value because the elements of an initializer list are const: the copy can have its
    // flag set and then be moved from.
    for (ParticleEffect effect : {Flash(), Ripple(), Sparks(), Petals()}) {
        effect.playOnEnable = true;
        AddParticles(root, {}, std::move(effect));
    }
    return root;
}

} // namespace

MatchEffectPool::MatchEffectPool(Node& node)
    : Component(node), _pool([&node]() -> Node& { return BuildMatchEffect(node); }) {}

Task<> MatchEffectPool::Play(Vec3 position, Seconds duration) {
    if (!_pool.Initialized())
        _pool.Initialize(kInitialEffects);
    Node& effect = _pool.GetObject();
    // Takes x and y from the caller but depth from the pool's own node, so the effect stays in its
    // layer whatever depth the tiles have.
    effect.SetWorldPosition({position.x, position.y, GetNode().WorldPosition().z});
    co_await Delay(duration);
    // Until this point the effect is out of the pool, and another Play gets a different one.
    _pool.InsertObject(effect);
}

} // namespace zolvane
