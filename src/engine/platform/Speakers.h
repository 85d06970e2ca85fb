#pragma once

#include "engine/audio/SoundDevice.h"

#include <memory>

namespace zolvane {

/// The system's sound output. There can be only one at a time.
class Speakers final : public SoundDevice {
public:
    /// Null if there is no sound device.
    static std::unique_ptr<Speakers> Open();
    ~Speakers() override;

    std::optional<int> Play(const std::filesystem::path& file, float volume) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool PlayMusic(const std::filesystem::path& file, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Loaded;

    Speakers();

    std::unique_ptr<Loaded> _loaded;
};

} // namespace zolvane
