#pragma once

#include "framework/ui/UIBehaviour_Component.h"

#include <functional>

namespace zolvane {

/// Lifts the bottom edge of its stretched node clear of the banner. A window has no notch, so its top edge stays.
class GameplaySafeArea final : public UIBehaviour_Component {
public:
    /// The bottom margin that the node has now is kept as the least. `bannerHeight` is 0 for a player who gets none.
    GameplaySafeArea(Node& node, std::function<float()> bannerHeight);

    void Activated() override;
    void Process();

private:
    void Start() override { Process(); }

    float _minBottomOffset;
    std::function<float()> _bannerHeight;
};

} // namespace zolvane
