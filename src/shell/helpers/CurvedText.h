#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/tween/Curve.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// Bends a text along a curve, whatever it says. The curve gives the lift from the left edge of the text's rectangle,
/// at 0, to the right one, at 1.
class CurvedText final : public UIBehaviour_Component {
public:
    CurvedText(Node& node, Text& textView, Curve curve, float curveScale)
        : UIBehaviour_Component(node), _curve(std::move(curve)), _curveScale(curveScale), _textView(textView) {}

    void Activated() override {
        UIBehaviour_Component::Activated();
        WarpText();
    }

    /// The text keeps the bend through changes of wording and language, so it is not redone every frame.
    void WarpText() {
        _textView.SetWarp([curve = _curve, scale = _curveScale, width = _textView.GetNode().Size().x](Vec2 corner) {
            return corner + Vec2(0, curve.Evaluate(corner.x / width + 0.5f) * scale);
        });
    }

private:
    Curve _curve;
    float _curveScale;
    Text& _textView;
};

} // namespace zolvane
