#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

class CanvasGroup;
class GroveCamera;
class HarmonyGroveHandler;
class Label;

/// Names the expansion in the middle of the view, and keeps out of the way while the map is dragged.
class UIVIew_HarmonyGroveRibbon final : public Component {
public:
    UIVIew_HarmonyGroveRibbon(Node& node, Label& nameView, GroveCamera& camera,
                              const HarmonyGroveHandler& harmonyGroveHandler);

    /// With no expansion there it stays as it is. With `animate` the building greets the ribbon's return.
    void Show(bool animate);
    void Hide();

private:
    void FadeTo(float alpha);

    Label& _nameView;
    CanvasGroup& _canvasGroup;
    const GroveCamera& _camera;
    const HarmonyGroveHandler& _harmonyGroveHandler;
    bool _isVisible = false;
};

} // namespace zolvane
