/*
 * Turns the two player settings into mutes on the mixer's channels, and sounds into calls on the
 * engine's audio. The settings are applied at start-up, when either one notifies, and before each
 * play.
 */
#include "framework/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "framework/util/ListExtensions.h"

namespace zolvane {

AudioSystem::AudioSystem(Audio& audio, const BoolVariable& soundsSetting, const BoolVariable& musicSetting)
    : QuillmoreSystem("AudioSystem"), _audio(audio), _soundsSetting(soundsSetting), _musicSetting(musicSetting) {}

void AudioSystem::Initialize() {
    QuillmoreSystem::Initialize();
    _soundsSetting.Subscribe(this, &AudioSystem::ApplySettings);
    _musicSetting.Subscribe(this, &AudioSystem::ApplySettings);
    ApplySettings();
    MarkInitialized();
}

void AudioSystem::Play(const AudioData& data) {
    // A setting written in this frame has not notified yet.
    ApplySettings();
    const std::string clip = data.clips.size() == 1 ? data.clips.front() : ListExtensions::Random(data.clips);
    // The loop flag alone decides between music and effect; the channel is passed on as the data
    // has it.
    if (data.isLoop)
        _audio.PlayMusic(clip, data.mixerChannel);
    else
        _audio.Play(clip, data.mixerChannel);
}

void AudioSystem::ApplySettings() {
    // The settings say "on" and the mixer wants "muted", hence the negation: a setting of true
    // gives a mute of false.
    _audio.SetMuted(AudioData::kSoundsChannel, !_soundsSetting.Value());
    _audio.SetMuted(AudioData::kMusicChannel, !_musicSetting.Value());
}

} // namespace zolvane
