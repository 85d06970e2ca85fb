#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "shell/home/landscape/LandscapeAnimation.h"

namespace zolvane {

/// Flies its node from where it was built, on the left, to the opposite side, once a minute.
class UIAnimation_LandscapeBird final : public LandscapeAnimation {
public:
    /// `animator` beats the wings while it is enabled. `duration` is in seconds for a thousand canvas units.
    UIAnimation_LandscapeBird(Node& node, Component& animator, Between delay, Between duration);

private:
    void Play() override;
    Task<> Cross();

    Between _delay;
    Between _duration;
    Component& _animator;
    Vec2 _startPosition;
    /// Off while it is on its way, so that a crossing that was interrupted goes on at once.
    bool _delayAnimation = false;
};

} // namespace zolvane
