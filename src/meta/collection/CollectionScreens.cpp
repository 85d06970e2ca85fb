/*
 * Builds the frame shared by the collection's pages and registers each page as it is built. Every
 * page gets its own navigation bar with a tab for each page, and its own tab is drawn as the
 * active one. The bars keep a reference to the pages held by CollectionScreens, so that object
 * must outlive the screens it builds.
 */
#include "meta/collection/CollectionScreens.h"

#include "engine/ui/StackLayout.h"
#include "framework/look/Pictures.h"
#include "gameplay/themes/ThemedScreen.h"
#include "meta/collection/UIView_CollectionNavigationBar.h"
#include "shell/helpers/UI_BackScreenButton.h"

namespace zolvane {
namespace {

/// Each is both a control's name and the key of its text.
constexpr std::array kCollectionTabs{"collection_daily", "collection_wisdom", "collection_adventures"};
constexpr Vec2 kCollectionBarPosition{0, -1030};
// Three tabs and two gaps take 3 * 324 + 2 * 16 = 1004, which stays within the 1020 width of the
// content.
constexpr Vec2 kCollectionTabSize{324, 128};
constexpr float kCollectionTabGap = 16;
constexpr float kCollectionTabMargin = 8;

GameButton& AddCollectionTab(Node& bar, CollectionPage page, bool isShown) {
    // The page's value is the index, so kCollectionTabs must keep the order of CollectionPage.
    const char* name = kCollectionTabs[static_cast<std::size_t>(page)];
    GameButton& tab = AddButton(bar, name, {}, kCollectionTabSize, kToggleSound);
    AddBacking(tab.Face(), CommonSprite(isShown ? "tab_active" : "tab_inactive"), kCollectionTabMargin);
    AddLabel(tab.Face(), name, {0, 2}, kCollectionTabSize - Vec2(48, 20),
             styles::OneLine(styles::Body(50, isShown ? palette::kCream : palette::kInk)));
    return tab;
}

void AddCollectionNavigationBar(Node& stage, const CollectionPages& pages, CollectionPage shownPage) {
    Node& node = stage.AddChild("NavigationBar", kCollectionBarPosition);
    node.Add<StackLayout>(
        StackOptions{.axis = Axis::Horizontal, .spacing = kCollectionTabGap, .alignment = {0.5f, 0.5f}});
    auto& bar = node.Add<UIView_CollectionNavigationBar>(pages);
    // Tabs are made even for pages not added yet. Whether one shows is asked later, when the bar
    // is activated, so pages can be built in any order.
    for (const CollectionPage page : kAllCollectionPages)
        bar.AddTab(page, AddCollectionTab(node, page, page == shownPage));
}

} // namespace

ScreenFrame CollectionScreens::AddPage(Node& canvas, CollectionPage page, UIState& state,
                                       CollectionPages::Availability isAvailable) {
    // Registering the state is what lets the tabs on the other pages turn to this one.
    _pages.Add(page, state, std::move(isAvailable));
    ScreenFrame screen = AddThemedScreen(canvas, state, _themesHandler, "collection");
    AddBackScreenButton(screen.stage, _homeState);
    AddCollectionNavigationBar(screen.stage, _pages, page);
    return screen;
}

} // namespace zolvane
