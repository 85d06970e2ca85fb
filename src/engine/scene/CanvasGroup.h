#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Inherited.h"

namespace zolvane {

/// Fades a subtree, or switches its controls off, as a whole.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(Node& node, float alpha = 1) : Component(node), alpha(alpha) {}

    void Affect(Inherited& inherited) const override {
        inherited.alpha *= Clamp01(alpha);
        inherited.interactable = inherited.interactable && interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && blocksRaycasts;
    }

    float alpha;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace zolvane
