#pragma once

#include "framework/events/Events.h"
#include "framework/ui/ButtonElement.h"

namespace zolvane {

class TextInput;
class Variable;

/// Writes the typed text into a text variable, or the typed whole number into a number variable.
class UIButton_DebugAssignVariable final : public ButtonElement {
public:
    UIButton_DebugAssignVariable(Node& node, PointerTarget& button, bool showCurrentValue, TextInput& inputField,
                                 Variable& variable);

    void OnButtonClick() override;

    /// After a value was written.
    SimpleEvent OnComplete;

protected:
    void Start() override;

private:
    bool _showCurrentValue;
    TextInput& _inputField;
    Variable& _variable;
};

} // namespace zolvane
