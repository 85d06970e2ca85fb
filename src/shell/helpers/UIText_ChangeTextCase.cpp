/*
 * Puts the node's text in lower case and then applies the chosen case, one frame after each
 * enabling.
 */
#include "shell/helpers/UIText_ChangeTextCase.h"

#include "engine/core/Waits.h"
#include "engine/text/Unicode.h"

namespace zolvane {

std::string UIText_ChangeTextCase::ApplyCase(const std::string& text, TextCase textCase) {
    if (textCase == TextCase::Capitalized)
        return FirstLetterToUpperCase(text);
    // This relies on the order of the enum: values from `SMART_UPPERCASE` on return the text
    // unchanged. The `zolvane::` is needed because the member of the same name hides the free
    // function.
    return textCase < TextCase::SMART_UPPERCASE ? zolvane::ApplyCase(text, textCase) : text;
}

std::string UIText_ChangeTextCase::FirstLetterToUpperCase(const std::string& text) {
    if (text.empty())
        throw std::invalid_argument("There is no first letter");
    return CapitalizeFirst(text);
}

void UIText_ChangeTextCase::OnEnable() {
    CallNextFrame(*this, [this] { ChangeCase(); });
}

void UIText_ChangeTextCase::ChangeCase() {
    // Skipping an empty text also keeps `FirstLetterToUpperCase` from throwing.
    if (Text& text = ThisText(); !text.GetText().empty())
        text.SetText(ApplyCase(ToLowerCase(text.GetText()), _textCase));
}

} // namespace zolvane
