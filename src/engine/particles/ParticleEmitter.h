#pragma once

#include "engine/core/WeakRef.h"
#include "engine/particles/ParticleSpawner.h"
#include "engine/render/Graphic.h"

#include <span>

namespace zolvane {

/// Plays a `ParticleEffect` at its node. Its colour tints every particle, so `Tween::Fade` fades them all.
///
/// Switching it or its node off stops it and removes its particles.
class ParticleEmitter final : public Graphic {
public:
    ParticleEmitter(Node& node, ParticleEffect effect);

    /// Starts emitting from the beginning. Particles that are alive stay.
    void Play();
    /// Emits no more; those that are alive live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// At once, whether it is playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    const ParticleEffect& GetEffect() const { return _effect; }
    void SetRate(float perSecond) { _effect.rate = perSecond; }
    /// Draws the particles to that node for as long as it exists and is active.
    void SetTarget(const Node& target);

    /// Good until it next emits or updates.
    std::span<Particle> Particles() { return _particles; }

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// After the tweens, so that a trail starts where its emitter is drawn.
    void LateUpdate() override;

    void Prewarm();
    void Simulate(Seconds span);
    void EmitOver(Seconds span);
    void EmitBursts(Seconds from, Seconds to);
    void Add(Vec2 origin, Seconds age);

    /// The node's place in the particles' space.
    Vec2 Origin() const;
    std::optional<Vec2> Target() const;

    ParticleEffect _effect;
    ParticleSpawner _spawner;
    std::vector<Particle> _particles;
    std::vector<Quad> _quads;

    bool _emitting = false;
    Seconds _roundTime{};
    /// The fraction of a particle that the rates have earned so far.
    float _owed = 0;
    /// In canvas units of the world. None until the first update after `Play`, so it may be placed after that call.
    std::optional<Vec2> _lastPlace;

    WeakRef<const Node> _target;
};

} // namespace zolvane
