/*
 * Lends pooled particle effects to tiles. An effect is taken from its pool, attached to the tile,
 * played, detached, and given back after its particles have had time to fade. Both effects are
 * coroutines, so several can run at once, each with its own nodes.
 */
#include "gameplay/tiles/TileEffects.h"

#include "engine/core/Waits.h"
#include "framework/look/Particles.h"
#include "gameplay/tiles/TileBody.h"
#include "gameplay/tiles/TileParticles.h"

namespace zolvane {

namespace {

constexpr int kUndoPoolSize = 5;
constexpr Seconds kUndoLinger = 2s;
constexpr Seconds kIceLinger = 1s;
constexpr int kCrackSplinters = 12;
constexpr int kShatterSplinters = 28;

constexpr Vec3 kTrailVfxPosition{0, -0.6f, kTileEffectsDepth};
/// Loose things fly over the higher layers too. Up the leaning board is towards the viewer, so y makes up for that.
constexpr Vec3 kAboveTheBoard{0, -4, -15};

ObjectPool<Node> MakePool(Node& parent, ParticleEffect (*recipe)()) {
    return ObjectPool<Node>([&parent, recipe]() -> Node& { return AddParticles(parent, {}, recipe()).GetNode(); });
}

// The transform is reset because a pooled effect still has the one from its last use.
ParticleEmitter& Attach(Node& effect, Node& tile, Vec3 position) {
    effect.SetParent(tile, Node::Keep::Local);
    effect.SetLocalPosition(position).SetLocalEuler({}).SetLocalScale(1);
    return *effect.Find<ParticleEmitter>();
}

} // namespace

TileEffects::TileEffects(Node& node)
    : Component(node), _trailVfxPool(MakePool(node, TileParticles::UndoTrail)),
      _petalsHoverVfxPool(MakePool(node, TileParticles::PetalsHover)),
      _freezeVfxPool(MakePool(node, TileParticles::IceSplinters)) {}

void TileEffects::Detach(Node& effect) const {
    effect.SetParent(GetNode());
}

Task<> TileEffects::PlayUndo(Node& tile, Seconds flight) {
    // The undo pools are filled on the first undo, not at construction.
    if (!_trailVfxPool.Initialized()) {
        _trailVfxPool.Initialize(kUndoPoolSize);
        _petalsHoverVfxPool.Initialize(kUndoPoolSize);
    }
    Node& petals = _petalsHoverVfxPool.GetObject();
    Node& trail = _trailVfxPool.GetObject();
    Attach(petals, tile, kAboveTheBoard).Play();
    // The offsets add up to (0, -4.6, -15.9).
    ParticleEmitter& sparks = Attach(trail, tile, kTrailVfxPosition + kAboveTheBoard);
    sparks.Play();

    co_await Delay(flight);
    // The trail stops and leaves the tile on landing, while the petals stay with it for 2 s more.
    // With a flight of 300 ms, both go back to their pools after 2.3 s.
    sparks.Stop();
    Detach(trail);

    co_await Delay(kUndoLinger);
    Detach(petals);
    _petalsHoverVfxPool.InsertObject(petals);
    _trailVfxPool.InsertObject(trail);
}

Task<> TileEffects::PlayIceBurst(Node& tile, bool freed) {
    (freed ? _shatterAudioData : _crackAudioData).Play();
    Node& burst = _freezeVfxPool.GetObject();
    Attach(burst, tile, kAboveTheBoard).Emit(freed ? kShatterSplinters : kCrackSplinters);
    // Taken off as soon as the splinters are out, so the burst does not depend on what becomes of
    // the tile.
    Detach(burst);

    // Given back too early, the burst could be moved to another tile with splinters still in the
    // air.
    co_await Delay(kIceLinger);
    _freezeVfxPool.InsertObject(burst);
}

} // namespace zolvane
