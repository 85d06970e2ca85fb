/*
 * Wires a back button that steps back first and then judges where that led, falling back to a
 * default state if needed.
 */
#include "shell/helpers/UI_BackScreenButton.h"

#include "engine/scene/Node.h"
#include "framework/look/Buttons.h"
#include "framework/ui/UISystem.h"

namespace zolvane {

UI_BackScreenButton::UI_BackScreenButton(Node& node, PointerTarget& button, UIState& defaultBackState,
                                         std::vector<const UIStateBase*> avoidStates)
    : ButtonElement(node, button), _uiSystem(defaultBackState.GetSystem()), _avoidStates(std::move(avoidStates)),
      _defaultBackState(defaultBackState) {}

void UI_BackScreenButton::OnButtonClick() {
    const UIStateBase* before = _uiSystem.CurrentState();
    _uiSystem.OnBack_Screen();
    const UIStateBase* after = _uiSystem.CurrentState();
    // An unchanged state means the step back led nowhere. States are compared by address, so
    // `_avoidStates` must hold the very objects the system uses.
    if (after == before || std::ranges::find(_avoidStates, after) != _avoidStates.end())
        _defaultBackState.Activate();
}

// The behaviour is added to the button's own node, and the button is returned for further setup.
RoundButton& AddBackScreenButton(Node& stage, UIState& defaultBackState, std::vector<const UIStateBase*> avoidStates) {
    RoundButton& button = AddBackButton(stage);
    button.GetNode().Add<UI_BackScreenButton>(button, defaultBackState, std::move(avoidStates));
    return button;
}

} // namespace zolvane
