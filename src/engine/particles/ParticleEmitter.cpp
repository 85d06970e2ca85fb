/*
 * Runs a particle effect at a node. Each late update ages the live particles, drops the dead ones
 * and adds new ones from the rates and bursts; Draw then turns those that are left into batches of
 * quads. Play merely resets the round, and the first update after it notes the emitter's place and
 * prewarms if asked. Streams, bursts and direct calls to Emit all end in Add, which holds the
 * limit on live particles.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Timeline.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <functional>

namespace zolvane {

namespace {

constexpr Seconds kPrewarmStep = 100ms;

Vec2 WorldPlace(const Node& node) {
    return Vec2(node.WorldPosition()) * kCanvasUnitsPerWorldUnit;
}

/// Canvas units round a point of the world, upright whatever the node there does.
Mat4 UprightAt(Vec3 worldPosition) {
    // The scalar fills the whole diagonal, so the column set next also has to put the last element
    // back to 1.
    Mat4 transform(1 / kCanvasUnitsPerWorldUnit);
    transform[3] = Vec4(worldPosition, 1);
    return transform;
}

} // namespace

ParticleEmitter::ParticleEmitter(Node& node, ParticleEffect effect) : Graphic(node), _effect(std::move(effect)) {
    // A sprite that is missing from its atlas was logged when it was looked up.
    std::erase_if(_effect.sprites, [](const Sprite& sprite) { return !sprite; });
    // A round is never empty, which the division in Simulate relies on. A burst at 2 s stretches a
    // round of 1 s to 2 s and a frame, because EmitBursts leaves out the end of its span.
    _effect.duration = std::max(_effect.duration, kFrameTime);
    for (const ParticleEffect::Burst& burst : _effect.bursts)
        _effect.duration = std::max(_effect.duration, burst.time + kFrameTime);
}

void ParticleEmitter::Play() {
    _emitting = true;
    _roundTime = {};
    _owed = 0;
    // Forgetting the place keeps a move made before this call from earning particles over
    // distance.
    _lastPlace.reset();
}

void ParticleEmitter::Emit(int count) {
    const Vec2 origin = Origin();
    for (int i = 0; i < std::min(count, _effect.maxParticles); ++i)
        Add(origin, 0s);
}

void ParticleEmitter::SetTarget(const Node& target) {
    _target = &target;
}

void ParticleEmitter::Draw(DrawQueue& queue, const Inherited& inherited) {
    // Particles are spawned even when the effect has no sprites, and looking up theirs would then
    // read past an empty list.
    if (_particles.empty() || _effect.sprites.empty())
        return;
    const Node& node = GetNode();
    // In world space the matrix is centred on the node, so the origin is taken off each particle's
    // place below.
    const Mat4 transform = _effect.space == ParticleSpace::World ? UprightAt(node.WorldPosition()) : node.WorldMatrix();
    const Vec2 origin = Origin();
    const std::optional<Vec2> target = Target();

    Material material{.blend = _effect.additive ? Blend::Additive : Blend::Normal};
    const auto flush = [&] {
        if (!_quads.empty())
            queue.AddQuads(inherited, transform, material, _quads);
        _quads.clear();
    };
    for (const Particle& particle : _particles) {
        // A batch ends when the texture changes, which keeps the drawing order: textures A, A, B,
        // A make three batches.
        if (Texture* texture = _effect.sprites[particle.sprite].texture.get(); texture != material.texture) {
            flush();
            material.texture = texture;
        }
        _quads.push_back(particle.Look(_effect, particle.Place(_effect, target) - origin, color));
    }
    flush();
}

void ParticleEmitter::OnEnable() {
    if (_effect.playOnEnable)
        Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::LateUpdate() {
    if (!IsPlaying() || GetTimeline().IsHeld())
        return;
    // Having no last place marks the first update since Play.
    if (_emitting && !_lastPlace && _effect.prewarm && _particles.empty())
        Prewarm();
    Simulate(GetTimeline().DeltaTime());
}

void ParticleEmitter::Prewarm() {
    // Covers the longest lifetime in coarse steps: 0.25 s takes three.
    for (Seconds warmed{}; warmed.count() < _effect.lifetime.max; warmed += kPrewarmStep)
        Simulate(kPrewarmStep);
}

void ParticleEmitter::Simulate(Seconds span) {
    // The old particles move before new ones are born, since Add already advances a newborn by its
    // own age.
    for (Particle& particle : _particles)
        particle.Advance(_effect, span.count());
    std::erase_if(_particles, std::mem_fn(&Particle::IsDead));
    if (!_emitting)
        return;

    const Seconds from = _roundTime;
    _roundTime += span;
    // The last update of a single round earns only for what is left of it: from 0.75 s in a round
    // of 1 s, a span of 0.5 s counts as 0.25 s.
    EmitOver(_effect.looping ? span : std::min(span, _effect.duration - from));
    EmitBursts(from, _roundTime);
    if (_roundTime < _effect.duration)
        return;
    _emitting = _effect.looping;
    // The overshoot carries into the next round: 1.25 s in a round of 1 s becomes 0.25 s, and the
    // call below fires the bursts that fall within it.
    _roundTime = Seconds(std::fmod(_roundTime.count(), _effect.duration.count()));
    if (_emitting)
        EmitBursts(0s, _roundTime);
}

/// Spaces them out over the time and the way since the last update, so that a stream does not come in clumps.
void ParticleEmitter::EmitOver(Seconds span) {
    const Vec2 place = WorldPlace(GetNode());
    // On the first update the last place defaults to the current one, so the way is zero.
    const Vec2 way = place - std::exchange(_lastPlace, place).value_or(place);
    const float earned = _effect.rate * span.count() + _effect.rateOverDistance * glm::length(way);
    // Written as a negation so that NaN is turned away too.
    if (!(earned > 0) || !std::isfinite(earned))
        return;

    const Vec2 origin = Origin();
    // Local particles travel with the node, so they need no spreading along its way.
    const Vec2 wayInSpace = _effect.space == ParticleSpace::World ? way : Vec2();
    _owed = std::min(_owed + earned, static_cast<float>(_effect.maxParticles));
    while (_owed >= 1) {
        // With 0.5 owed and 2 earned over 0.1 s, 2.5 gives two births, at shares 0.75 and 0.25:
        // one is 0.075 s old, the other 0.025 s. The 0.5 left over waits for the next update.
        const float shareAgo = Clamp01(--_owed / earned);
        Add(origin - wayInSpace * shareAgo, span * shareAgo);
    }
}

void ParticleEmitter::EmitBursts(Seconds from, Seconds to) {
    // The start counts and the end does not, so a burst on the border of two updates fires once.
    for (const ParticleEffect::Burst& burst : _effect.bursts)
        if (burst.time >= from && burst.time < to)
            Emit(burst.count);
}

void ParticleEmitter::Add(Vec2 origin, Seconds age) {
    if (std::ssize(_particles) >= _effect.maxParticles)
        return;
    Particle particle = _spawner.Spawn(_effect, origin);
    particle.Advance(_effect, age.count());
    // A lifetime of zero is dead at birth and is dropped here, which keeps the divisions by
    // lifetime in Place and Look sound.
    if (!particle.IsDead())
        _particles.push_back(particle);
}

Vec2 ParticleEmitter::Origin() const {
    return _effect.space == ParticleSpace::World ? WorldPlace(GetNode()) : Vec2();
}

std::optional<Vec2> ParticleEmitter::Target() const {
    if (!_target || !_target->IsActiveInHierarchy())
        return std::nullopt;
    if (_effect.space == ParticleSpace::World)
        return WorldPlace(*_target.Get());
    return Vec2(GetNode().WorldToLocal(_target->WorldPosition()));
}

} // namespace zolvane
