#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "shell/home/landscape/LandscapeAnimation.h"

namespace zolvane {

/// A streak of light that slides down the waterfall, from where it was built to `endPosition`, again and again.
class UI_WaterfallGlow final : public LandscapeAnimation {
public:
    UI_WaterfallGlow(Node& node, float endPosition, Between duration);

private:
    void Play() override { Fall(); }
    void Rest() override;
    Task<> Fall();

    float _endPosition;
    Between _duration;
    Vec2 _startPosition;
};

} // namespace zolvane
