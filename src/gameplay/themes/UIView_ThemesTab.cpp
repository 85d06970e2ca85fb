/*
 * Switches tabs through one shared variable: a click writes this tab's id, and each subscribed tab
 * compares the value with its own id, then shows or hides its page.
 */
#include "gameplay/themes/UIView_ThemesTab.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace zolvane {

UIView_ThemesTab::UIView_ThemesTab(Node& node, Parts parts, int id, IntVariable& tabIdVariable)
    : UIBehaviour_Component(node), _parts(std::move(parts)), _id(id), _tabIdVariable(tabIdVariable) {
    _parts.button.OnClick.Subscribe(*this, [this] { _tabIdVariable.SetValue(_id); });
    // Sets the first look, as the subscription to the variable does not begin until Activated.
    ReloadView();
}

void UIView_ThemesTab::Activated() {
    UIBehaviour_Component::Activated();
    _tabIdVariable.Subscribe(this, &UIView_ThemesTab::ReloadView);
}

void UIView_ThemesTab::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _tabIdVariable.UnsubscribeAll(*this);
}

void UIView_ThemesTab::ReloadView() {
    const bool isShown = _tabIdVariable.Value() == _id;
    const Look& look = isShown ? _parts.active : _parts.inactive;
    _parts.view.sprite = look.sprite;
    _parts.textView.color = look.textColor;
    _parts.page.SetActive(isShown);
    // The list goes back to the same end each time its tab is shown.
    if (isShown)
        _parts.scrollRect.SetNormalizedPosition({1, 1});
}

} // namespace zolvane
