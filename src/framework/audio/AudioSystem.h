#pragma once

#include "engine/core/Ambient.h"
#include "framework/audio/AudioData.h"
#include "framework/systems/QuillmoreSystem.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Audio;

/// Plays the game's sounds, and keeps the mixer's channels in step with the player's two settings.
class AudioSystem : public QuillmoreSystem, public Ambient<AudioSystem> {
public:
    AudioSystem(Audio& audio, const BoolVariable& soundsSetting, const BoolVariable& musicSetting);

    void Initialize() override;
    void Play(const AudioData& data);

private:
    void ApplySettings();

    Audio& _audio;
    const BoolVariable& _soundsSetting;
    const BoolVariable& _musicSetting;
};

} // namespace zolvane
