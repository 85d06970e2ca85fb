#pragma once

#include "engine/scene/Canvas.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// Lets a canvas take taps again whenever its screen opens, whoever made it deaf.
class UI_GraphicRaycaster_Enabler final : public UIBehaviour_Component {
public:
    UI_GraphicRaycaster_Enabler(Node& node, Canvas& graphicRaycaster)
        : UIBehaviour_Component(node), _graphicRaycaster(graphicRaycaster) {}

    void Activated() override {
        UIBehaviour_Component::Activated();
        _graphicRaycaster.raycasts = true;
    }

private:
    Canvas& _graphicRaycaster;
};

} // namespace zolvane
