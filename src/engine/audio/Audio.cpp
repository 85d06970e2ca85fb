/*
 * Turns clip names into addresses below "sound/" and drives a sound device that may arrive late or
 * not at all. The wanted music, the channel settings and the hold count are kept here rather than
 * in the device, so Attach can start music that was asked for before it. A channel's new setting
 * is stored first; ApplyLoudness then passes the resulting level to the voices and music on that
 * channel.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace zolvane {

namespace {
constexpr Logger kLog{"Audio"};

std::string EffectAddress(std::string_view clip) {
    return fmt::format("sound/{}.wav", clip);
}

std::string MusicAddress(std::string_view clip) {
    return fmt::format("sound/{}.ogg", clip);
}
} // namespace

Audio::Audio(Assets assets) : _assets(std::move(assets)) {}

Audio::~Audio() = default;

void Audio::Attach(std::unique_ptr<SoundDevice> device) {
    _device = std::move(device);
    StartMusic();
}

void Audio::Play(std::string_view clip, std::string_view channel) {
    const std::string address = EffectAddress(clip);
    if (!CheckExists(address) || Loudness(channel) == 0 || _holds > 0)
        return;
    OnPlayed.Invoke(clip);
    if (!_device)
        return;
    // The device may give the same voice again; overwriting its entry makes later volume changes
    // follow the newest channel.
    if (const std::optional<int> voice = _device->Play(_assets.PathOf(address), Loudness(channel)))
        _voiceChannels[*voice] = channel;
    else
        kLog.Error("Cannot play \"{}\"", address);
}

void Audio::PlayMusic(std::string_view clip, std::string_view channel) {
    if (!CheckExists(MusicAddress(clip)))
        return;
    _musicChannel = channel;
    // The exchange stores the new name and compares the old one. For the same clip only the level
    // is set anew, since the channel may differ.
    if (std::exchange(_music, clip) == clip)
        ApplyLoudness(channel);
    else
        StartMusic();
}

void Audio::StopMusic() {
    _music.clear();
    if (_device)
        _device->StopMusic();
}

void Audio::SetVolume(std::string_view channel, float volume) {
    _channels[std::string(channel)].volume = Clamp01(volume);
    ApplyLoudness(channel);
}

void Audio::SetMuted(std::string_view channel, bool muted) {
    _channels[std::string(channel)].muted = muted;
    ApplyLoudness(channel);
}

float Audio::Loudness(std::string_view channel) const {
    const auto found = _channels.find(channel);
    // A channel that nobody has set reads as volume 1, unmuted, and asking adds no entry.
    const Channel settings = found == _channels.end() ? Channel{} : found->second;
    return settings.muted ? 0 : settings.volume;
}

void Audio::Hold() {
    if (++_holds == 1 && _device)
        _device->SetPaused(true);
}

// Must pair with an earlier Hold. After two holds, the first release leaves the count at 1 and the
// sound paused.
void Audio::Release() {
    if (--_holds == 0 && _device)
        _device->SetPaused(false);
}

bool Audio::CheckExists(const std::string& address) const {
    const bool exists = _assets.Exists(address);
    if (!exists)
        kLog.Error("There is no clip \"{}\"", address);
    return exists;
}

void Audio::StartMusic() {
    if (!_device || _music.empty())
        return;
    const std::string address = MusicAddress(_music);
    if (!_device->PlayMusic(_assets.PathOf(address), Loudness(_musicChannel)))
        kLog.Error("Cannot play \"{}\"", address);
    // Music that starts during a hold has to stay paused until the last Release.
    _device->SetPaused(_holds > 0);
}

void Audio::ApplyLoudness(std::string_view channel) {
    if (!_device)
        return;
    for (const auto& [voice, voiceChannel] : _voiceChannels)
        if (voiceChannel == channel)
            _device->SetVoiceVolume(voice, Loudness(channel));
    if (_musicChannel == channel)
        _device->SetMusicVolume(Loudness(channel));
}

} // namespace zolvane
