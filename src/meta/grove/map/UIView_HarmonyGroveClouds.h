/*
 * Declares the view that covers one area with clouds and follows the grove's progress while it is
 * active.
 */
#pragma once

#include "framework/ui/UIBehaviour_Component.h"

#include <vector>

namespace zolvane {

class GroveProgress;
class SpriteRenderer;

/// Hides an area until it is unlocked.
class UIView_HarmonyGroveClouds final : public UIBehaviour_Component {
public:
    UIView_HarmonyGroveClouds(Node& node, int area, std::vector<SpriteRenderer*> cloudViews,
                              GroveProgress& harmonyGroveHandler);

    void Activated() override;
    void Deactivated() override;

    bool ShowClouds() const;
    void ReloadView();
    void OnExpansionCompleted();

private:
    int _area;
    // Borrowed, not owned. None may be null, and they must outlive the view.
    std::vector<SpriteRenderer*> _cloudViews;
    GroveProgress& _harmonyGroveHandler;
};

} // namespace zolvane
