/*
 * Waits out a delay, dims the live particles frame by frame, then stops the emitter. A new request
 * cancels the one before it.
 */
#include "shell/helpers/ParticleFadeOut.h"

#include "engine/core/Timeline.h"
#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"

namespace zolvane {

void ParticleFadeOut::FadeOutParticles(Seconds delay) {
    _routine.Cancel();
    _routine = Fade(delay);
}

void ParticleFadeOut::Stop() {
    _routine.Cancel();
    _particleSystem.Stop();
}

Task<> ParticleFadeOut::Fade(Seconds delay) {
    co_await Delay(delay);
    if (!_particleSystem.IsPlaying())
        co_return;
    for (Seconds elapsed{}; elapsed < _fadeDuration;) {
        elapsed += GetTimeline().DeltaTime();
        for (Particle& particle : _particleSystem.Particles())
            particle.color.a *= Clamp01(1 - elapsed / _fadeDuration);
        co_await NextFrame();
    }
    _particleSystem.Stop();
}

} // namespace zolvane
