#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zolvane {

class SoundDevice;

/// Sound effects and music, each playing on a named mixer channel. A channel exists once it is named.
///
/// A missing clip is logged as an error even when there is nothing to play it on, so that tests notice.
class Audio {
public:
    /// Everything works from the start, in silence until a device is attached.
    explicit Audio(Assets assets = {});
    ~Audio();

    /// Music that was asked for earlier starts now.
    void Attach(std::unique_ptr<SoundDevice> device);

    /// Plays "sound/<clip>.wav" once, over whatever else is playing.
    void Play(std::string_view clip, std::string_view channel);
    /// Streams "sound/<clip>.ogg" in a seamless loop, in place of the music so far. If it is playing, it plays on.
    void PlayMusic(std::string_view clip, std::string_view channel);
    void StopMusic();
    /// The clip of `PlayMusic`; empty when stopped.
    const std::string& Music() const { return _music; }

    /// From 0 to 1. Like muting, it also applies to what is already playing.
    void SetVolume(std::string_view channel, float volume);
    void SetMuted(std::string_view channel, bool muted);
    /// The channel's volume, or 0 while it is muted.
    float Loudness(std::string_view channel) const;

    /// Holds all sound where it is, while the application is paused or covered. Holds nest.
    void Hold();
    void Release();

    /// The name of each effect that starts on an audible channel, device or not.
    Signal<std::string_view> OnPlayed;

private:
    struct Channel {
        float volume = 1;
        bool muted = false;
    };

    bool CheckExists(const std::string& address) const;
    void StartMusic();
    void ApplyLoudness(std::string_view channel);

    Assets _assets;
    std::unique_ptr<SoundDevice> _device;
    std::map<std::string, Channel, std::less<>> _channels;
    /// The channel that each of the device's voices last played on.
    std::map<int, std::string> _voiceChannels;
    std::string _music;
    std::string _musicChannel;
    int _holds = 0;
};

} // namespace zolvane
