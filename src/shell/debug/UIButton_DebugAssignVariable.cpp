/*
 * Copies the text of an input field into a variable when the button is pressed. The variable's
 * actual type, found by dynamic_cast, decides whether the text is taken as it is or parsed as a
 * number first.
 */
#include "shell/debug/UIButton_DebugAssignVariable.h"

#include "board/levels/LevelLine.h"
#include "engine/ui/TextInput.h"
#include "framework/variables/Variables.h"

namespace zolvane {

UIButton_DebugAssignVariable::UIButton_DebugAssignVariable(Node& node, PointerTarget& button, bool showCurrentValue,
                                                           TextInput& inputField, Variable& variable)
    : ButtonElement(node, button), _showCurrentValue(showCurrentValue), _inputField(inputField), _variable(variable) {}

void UIButton_DebugAssignVariable::Start() {
    ButtonElement::Start();
    // Filled once at the start; later changes of the variable don't reach the field.
    if (_showCurrentValue)
        _inputField.SetText(_variable.DisplayValue());
}

void UIButton_DebugAssignVariable::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (auto* text = dynamic_cast<StringVariable*>(&_variable)) {
        text->SetValue(_inputField.GetText());
    } else {
        // Text that is no number leaves the variable as it was, and OnComplete stays silent.
        const std::optional<int> number = LevelLine::ParseInt(_inputField.GetText());
        if (!number)
            return;
        if (auto* integer = dynamic_cast<IntVariable*>(&_variable))
            integer->SetValue(*number);
    }
    OnComplete.Invoke();
}

} // namespace zolvane
