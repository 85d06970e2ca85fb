/*
 * Paces each sound by its own last play before handing it to the current audio system.
 */
#include "framework/audio/AudioData.h"

#include "engine/core/Clock.h"
#include "framework/audio/AudioSystem.h"

namespace zolvane {

AudioData AudioData::Music(std::string clip) {
    AudioData music(std::move(clip));
    music.mixerChannel = kMusicChannel;
    music.isLoop = true;
    return music;
}

void AudioData::Play() const {
    if (!AudioSystem::Exists())
        return;
    const Elapsed now = Clock::Current().SinceStart();
    // With a delay of 0.5 s, a play 0.3 s after the last is dropped and does not restart the wait.
    if (_lastPlayed && now - *_lastPlayed < delayBetweenSounds)
        return;
    AudioSystem::Current().Play(*this);
    _lastPlayed = now;
}

} // namespace zolvane
