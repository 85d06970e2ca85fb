#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class CanvasGroup;

/// The note that floats up from a piece that the player already has.
class UIView_DuplicateTileMessage final : public UIBehaviour_Component {
public:
    UIView_DuplicateTileMessage(Node& node, Node& view, CanvasGroup& canvasGroup)
        : UIBehaviour_Component(node), _view(view), _canvasGroup(canvasGroup) {}

    void Activated() override;
    /// As near to that place in the world as keeps all of it within this node.
    void ShowMessage(Vec3 position);
    void HideMessage();

private:
    void AnimateMessage();

    Node& _view;
    CanvasGroup& _canvasGroup;
};

} // namespace zolvane
