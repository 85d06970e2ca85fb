#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerTarget.h"

namespace zolvane {

/// The base of a component that says what a button does: `button.GetNode().Add<UIButton_Quit>(button, ...)`.
class ButtonElement : public Component {
public:
    ButtonElement(Node& node, PointerTarget& button) : Component(node), _button(button) {
        _button.OnClick.Subscribe(this, &ButtonElement::OnButtonClick);
    }

    virtual void OnButtonClick() {}

protected:
    PointerTarget& _button;
};

} // namespace zolvane
