/*
 * Shows one language as a button and passes its taps on. It does not track the selection itself:
 * whoever owns the buttons tells each of them the current language, and the button compares that
 * with its own.
 */
#include "shell/settings/UIButton_SelectLanguage.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/localization/SupportedLanguages.h"
#include "framework/look/Label.h"

namespace zolvane {

UIButton_SelectLanguage::UIButton_SelectLanguage(Node& node, Views views, const SupportedLanguage& language)
    : Component(node), _views(std::move(views)), _language(language.language) {
    _views.text.Say(std::string(language.name));
}

void UIButton_SelectLanguage::Init(std::function<void(SystemLanguage)> onClick) {
    // The lambda keeps its own copy of the callback, so the caller's may go once Init returns.
    _views.button.OnClick.Subscribe(*this, [this, onClick] { onClick(Language()); });
}

void UIButton_SelectLanguage::UpdateVisuals(SystemLanguage current) {
    const bool isSelected = current == _language;
    const Look& look = isSelected ? _views.selected : _views.notSelected;
    _views.background.sprite = look.sprite;
    _views.text.color = look.textColor;
    _views.checkMark.SetActive(isSelected);
}

} // namespace zolvane
