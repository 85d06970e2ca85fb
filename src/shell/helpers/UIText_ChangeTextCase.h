#pragma once

#include "framework/localization/TextCase.h"
#include "framework/ui/TextElement.h"

namespace zolvane {

/// Changes the case of its node's text each time it becomes live, once whoever owns the text has filled it in.
class UIText_ChangeTextCase final : public TextElement {
public:
    UIText_ChangeTextCase(Node& node, TextCase textCase) : TextElement(node), _textCase(textCase) {}

    /// The smart cases change nothing here.
    static std::string ApplyCase(const std::string& text, TextCase textCase);
    /// Throws for an empty text.
    static std::string FirstLetterToUpperCase(const std::string& text);

private:
    void OnEnable() override;
    void ChangeCase();

    TextCase _textCase;
};

} // namespace zolvane
