#pragma once

#include "engine/core/Task.h"
#include "shell/home/landscape/LandscapeAnimation.h"

namespace zolvane {

/// Drifts its node to the left, from `startX` to the opposite side, again and again.
class UIAnimation_LandscapeCloud final : public LandscapeAnimation {
public:
    /// `duration` is in seconds for a thousand canvas units.
    UIAnimation_LandscapeCloud(Node& node, float startX, Between startY, Between duration)
        : LandscapeAnimation(node), _startX(startX), _startY(startY), _duration(duration) {}

private:
    void Play() override { Drift(); }
    Task<> Drift();

    float _startX;
    Between _startY;
    Between _duration;
};

} // namespace zolvane
