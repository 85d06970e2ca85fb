#pragma once

#include <filesystem>
#include <optional>

namespace zolvane {

/// What makes the noise: a number of voices for effects, and one stream of music. Volumes run from 0 to 1.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Returns the voice that plays it, or nothing if the file is not a sound.
    virtual std::optional<int> Play(const std::filesystem::path& file, float volume) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;

    /// Loops the file in place of any other music. Returns false if it is not a sound.
    virtual bool PlayMusic(const std::filesystem::path& file, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void SetPaused(bool paused) = 0;
};

} // namespace zolvane
