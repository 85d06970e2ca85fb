/*
 * Loads the setting into the switch on activation and writes changes back until deactivation.
 */
#include "shell/settings/UIToggle_Setting.h"

#include "engine/ui/Toggle.h"

namespace zolvane {

void UIToggle_Setting::Activated() {
    UIBehaviour_Component::Activated();
    // Set silently and before subscribing, so that loading the value is not taken for a change.
    _toggle.SetIsOn(_settingVariable.Value(), Notify::No);
    _toggle.OnValueChanged.Subscribe(this, &UIToggle_Setting::OnValueChanged);
}

void UIToggle_Setting::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _toggle.OnValueChanged.Unsubscribe(this, &UIToggle_Setting::OnValueChanged);
}

} // namespace zolvane
