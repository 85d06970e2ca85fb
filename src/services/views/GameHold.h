#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"

namespace zolvane {

/// For as long as it lives the game stands still and takes no input, as it does on a phone under another app's window.
class GameHold {
public:
    /// With the audio, the game also falls silent.
    explicit GameHold(Audio* audio = nullptr) : _audio(audio) {
        _timeline.Hold();
        if (_audio)
            _audio->Hold();
    }

    ~GameHold() {
        if (_audio)
            _audio->Release();
        _timeline.Release();
    }

    GameHold(const GameHold&) = delete;
    GameHold& operator=(const GameHold&) = delete;

private:
    Timeline& _timeline = Runtime::Current().GameTimeline();
    Audio* _audio;
};

} // namespace zolvane
