#pragma once

#include "framework/audio/AudioData.h"

#include <string>

namespace zolvane {

inline constexpr const char* kClickSound = "button_click";
inline constexpr const char* kToggleSound = "toggle";

/// An effect by its clip's name; none for an empty name. A sound that repeats fast wants an `AudioData` of its own.
inline void PlaySound(const std::string& clip) {
    if (!clip.empty())
        AudioData(clip).Play();
}

} // namespace zolvane
