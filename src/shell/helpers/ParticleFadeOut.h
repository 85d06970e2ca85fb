#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace zolvane {

class ParticleEmitter;

/// Lets an effect that would go on for ever die away.
class ParticleFadeOut final : public Component {
public:
    ParticleFadeOut(Node& node, ParticleEmitter& particleSystem, Seconds fadeDuration = 1s)
        : Component(node), _fadeDuration(fadeDuration), _particleSystem(particleSystem) {}

    void FadeOutParticles(Seconds delay);
    /// Stops the emitter at once.
    void Stop();

private:
    Task<> Fade(Seconds delay);

    Seconds _fadeDuration;
    ParticleEmitter& _particleSystem;
    Task<> _routine;
};

} // namespace zolvane
