#pragma once

#include "board/tiles/TileData.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class CanvasGroup;
class Label;

/// A few words that rise from a tapped tile, and say why it cannot be taken.
class UIView_TileFeedbackMessage final : public UIBehaviour_Component {
public:
    static constexpr Seconds AnimationDuration = 2s;

    UIView_TileFeedbackMessage(Node& node, Node& view, CanvasGroup& canvasGroup, Label& textView);

    void Activated() override;

    /// The position is in this node.
    void ShowMessage(TileFeedbackType type, Vec2 position);
    void HideMessage();

private:
    void AnimateMessage();

    Node& _view;
    CanvasGroup& _canvasGroup;
    Label& _textView;
};

} // namespace zolvane
