#pragma once

#include "framework/ui/ButtonElement.h"

#include <vector>

namespace zolvane {

class RoundButton;
class UIState;
class UIStateBase;
class UISystem;

/// Goes back one screen, or to a default one when that would lead nowhere or to a screen that must not be returned to.
class UI_BackScreenButton final : public ButtonElement {
public:
    UI_BackScreenButton(Node& node, PointerTarget& button, UIState& defaultBackState,
                        std::vector<const UIStateBase*> avoidStates = {});

    void OnButtonClick() override;

private:
    UISystem& _uiSystem;
    std::vector<const UIStateBase*> _avoidStates;
    UIState& _defaultBackState;
};

/// A screen's "close" control, in its top left corner.
RoundButton& AddBackScreenButton(Node& stage, UIState& defaultBackState,
                                 std::vector<const UIStateBase*> avoidStates = {});

} // namespace zolvane
