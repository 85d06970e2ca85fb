/*
 * Ties a set of language buttons to one language variable. A tapped button reports its language,
 * which is stored in the variable and then shown on every button. Opening the popup reads the
 * variable again, so a change made elsewhere shows as well.
 */
#include "shell/settings/UIBehaviour_Languages.h"

#include "shell/settings/UIButton_SelectLanguage.h"

namespace zolvane {

UIBehaviour_Languages::UIBehaviour_Languages(Node& node, ScreenSetup setup, LanguageVariable& languageVariable,
                                             std::vector<UIButton_SelectLanguage*> languageSelectButtons)
    : UIBehaviour(node, std::move(setup)), _languageVariable(languageVariable),
      _languageSelectButtons(std::move(languageSelectButtons)) {
    for (UIButton_SelectLanguage* button : _languageSelectButtons)
        button->Init([this](SystemLanguage language) { OnClick(language); });
}

void UIBehaviour_Languages::OnOpened() {
    UIBehaviour::OnOpened();
    UpdateButtons(_languageVariable.Value());
}

void UIBehaviour_Languages::OnClick(SystemLanguage language) {
    _languageVariable.SetValue(language);
    // Nothing here listens to the variable, so the buttons have to be refreshed by hand.
    UpdateButtons(language);
}

void UIBehaviour_Languages::UpdateButtons(SystemLanguage current) {
    for (UIButton_SelectLanguage* button : _languageSelectButtons)
        button->UpdateVisuals(current);
}

} // namespace zolvane
