#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <vector>

namespace zolvane {

struct BackgroundAdjustment {
    /// Its scale while the background is no taller than its anchors.
    float scale = 1;
    /// Nodes below it that keep their size on screen.
    std::vector<Node*> originalScaleRectTransforms;
};

/// Keeps its node on the same spot of a background that has been enlarged to cover the window, and in proportion to it.
class UI_AdjustToBackgroundSize final : public UIBehaviour_Component {
public:
    UI_AdjustToBackgroundSize(Node& node, const Node& backgroundView, BackgroundAdjustment adjustment = {});

    void Activated() override;
    void ReloadRectTransform();

    float Scale;

private:
    /// A window can be resized while its screen is open.
    void LateUpdate() override;
    float WantedScale() const;

    const Node& _backgroundView;
    float _scale;
    std::vector<Node*> _originalScaleRectTransforms;
    Vec2 _cachedPosition;
};

} // namespace zolvane
