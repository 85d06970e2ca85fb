#pragma once

#include "engine/core/Time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// A sound as the game knows it: `AudioData _undoAudioData{"undo"};`, then `_undoAudioData.Play()`.
class AudioData {
public:
    static constexpr std::string_view kSoundsChannel = "Sounds";
    static constexpr std::string_view kMusicChannel = "Music";

    /// An effect. A play within `delayBetweenSounds` of the last one that was heard is skipped.
    explicit AudioData(std::string clip, Seconds delayBetweenSounds = 0s)
        : clips{std::move(clip)}, delayBetweenSounds(delayBetweenSounds) {}

    /// Loops on the music channel, in place of the music so far.
    static AudioData Music(std::string clip);

    /// Silent where there is no audio system.
    void Play() const;

    /// Each play picks one at random.
    std::vector<std::string> clips;
    std::string_view mixerChannel = kSoundsChannel;
    bool isLoop = false;
    Seconds delayBetweenSounds;

private:
    /// Only paces the sound: playing does not change what the sound is.
    mutable std::optional<Elapsed> _lastPlayed;
};

} // namespace zolvane
