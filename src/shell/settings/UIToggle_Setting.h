#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Toggle;

/// Ties a switch to a setting while its screen is open.
class UIToggle_Setting final : public UIBehaviour_Component {
public:
    UIToggle_Setting(Node& node, Toggle& toggle, BoolVariable& settingVariable)
        : UIBehaviour_Component(node), _toggle(toggle), _settingVariable(settingVariable) {}

    void Activated() override;
    void Deactivated() override;

private:
    void OnValueChanged(bool isOn) { _settingVariable.SetValue(isOn); }

    Toggle& _toggle;
    BoolVariable& _settingVariable;
};

} // namespace zolvane
