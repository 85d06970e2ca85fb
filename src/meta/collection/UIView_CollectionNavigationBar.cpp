/*
 * Links each tab's button to its page and hides the tabs whose pages are unavailable.
 */
#include "meta/collection/UIView_CollectionNavigationBar.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace zolvane {

void UIView_CollectionNavigationBar::AddTab(CollectionPage page, Button& button) {
    _tabs.push_back({page, &button.GetNode()});
    button.OnClick.Subscribe(*this, [this, page] { _pages.TurnTo(page); });
}

void UIView_CollectionNavigationBar::Activated() {
    UIBehaviour_Component::Activated();
    // Availability is read only on activation, so a change while the bar is active shows the next
    // time it is activated.
    for (const Tab& tab : _tabs)
        tab.view->SetActive(_pages.IsAvailable(tab.page));
}

} // namespace zolvane
