#pragma once

#include "framework/ui/UIBehaviour.h"
#include "framework/variables/LanguageVariable.h"

namespace zolvane {

class UIButton_SelectLanguage;
class UIStatePopup;

/// The languages popup. A choice applies at once, and the popup stays open to show it.
class UIBehaviour_Languages final : public UIBehaviour {
public:
    UIBehaviour_Languages(Node& node, ScreenSetup setup, LanguageVariable& languageVariable,
                          std::vector<UIButton_SelectLanguage*> languageSelectButtons);

protected:
    void OnOpened() override;

private:
    void OnClick(SystemLanguage language);
    void UpdateButtons(SystemLanguage current);

    LanguageVariable& _languageVariable;
    std::vector<UIButton_SelectLanguage*> _languageSelectButtons;
};

void BuildLanguagesScreen(Node& canvas, UIStatePopup& state, LanguageVariable& languageVariable);

} // namespace zolvane
