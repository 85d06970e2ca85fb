#pragma once

#include "engine/core/Task.h"
#include "shell/home/landscape/LandscapeAnimation.h"

namespace zolvane {

/// Leans its node over and back, a little differently each time.
class UIAnimation_LandscapeTree final : public LandscapeAnimation {
public:
    UIAnimation_LandscapeTree(Node& node, Seconds delay, Between rotation, Between duration)
        : LandscapeAnimation(node), _delay(delay), _rotation(rotation), _duration(duration) {}

private:
    void Play() override { Sway(); }
    void Rest() override;
    Task<> Sway();

    Seconds _delay;
    Between _rotation;
    Between _duration;
};

} // namespace zolvane
