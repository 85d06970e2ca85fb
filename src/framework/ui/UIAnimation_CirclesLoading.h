#pragma once

#include "framework/ui/CirclesLoadingAnimation.h"

namespace zolvane {

/// The game's busy indicator: a bright, full-sized circle goes round, trailing ever smaller and fainter ones.
class UIAnimation_CirclesLoading final : public CirclesLoadingAnimation {
public:
    using CirclesLoadingAnimation::CirclesLoadingAnimation;

private:
    void BuildRound(const Sequence& sequence) override;
};

} // namespace zolvane
