#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "meta/collection/CollectionPages.h"

#include <vector>

namespace zolvane {

class Button;

/// The tabs at the foot of every collection page. One shows only while its page is available, as that of the
/// adventures is while their event is enabled.
class UIView_CollectionNavigationBar final : public UIBehaviour_Component {
public:
    UIView_CollectionNavigationBar(Node& node, const CollectionPages& pages)
        : UIBehaviour_Component(node), _pages(pages) {}

    void AddTab(CollectionPage page, Button& button);
    void Activated() override;

private:
    struct Tab {
        CollectionPage page;
        Node* view;
    };

    const CollectionPages& _pages;
    std::vector<Tab> _tabs;
};

} // namespace zolvane
