/*
 * Scales and shifts a node with its background, on activation and again in any late update where
 * the wanted scale differs from the applied one.
 */
#include "shell/helpers/UI_AdjustToBackgroundSize.h"

#include "engine/scene/Node.h"

namespace zolvane {

UI_AdjustToBackgroundSize::UI_AdjustToBackgroundSize(Node& node, const Node& backgroundView,
                                                     BackgroundAdjustment adjustment)
    : UIBehaviour_Component(node), Scale(adjustment.scale), _backgroundView(backgroundView), _scale(adjustment.scale),
      _originalScaleRectTransforms(std::move(adjustment.originalScaleRectTransforms)),
      _cachedPosition(node.AnchoredPosition()) {}

void UI_AdjustToBackgroundSize::Activated() {
    UIBehaviour_Component::Activated();
    ReloadRectTransform();
}

void UI_AdjustToBackgroundSize::ReloadRectTransform() {
    Scale = WantedScale();
    // The position is computed from the one cached at construction, not from the current one, so
    // repeated reloads do not add up.
    GetNode().SetLocalScale(Scale).SetAnchoredPosition(Scale > _scale ? Scale * _cachedPosition : _cachedPosition);
    // The inverse cancels the node's scale: at 1.25 these nodes get 0.8.
    for (Node* node : _originalScaleRectTransforms)
        node->SetLocalScale(1 / Scale);
}

void UI_AdjustToBackgroundSize::LateUpdate() {
    if (WantedScale() != Scale)
        ReloadRectTransform();
}

// The extra height counts as a share of the parent's height: 500 extra over a parent of 2000 adds
// 0.25 to a base scale of 1, giving 1.25.
float UI_AdjustToBackgroundSize::WantedScale() const {
    const float extra = _backgroundView.SizeDelta().y;
    return extra > 0 ? _scale + extra / _backgroundView.Parent()->Size().y : _scale;
}

} // namespace zolvane
