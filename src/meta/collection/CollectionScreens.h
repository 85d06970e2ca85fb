#pragma once

#include "framework/look/Screens.h"
#include "meta/collection/CollectionPages.h"

namespace zolvane {

class ThemesHandler;

/// Builds what the pages of the collection have in common.
class CollectionScreens {
public:
    /// The part of a page's stage that is left for its list.
    static constexpr Vec2 kContentPosition{0, 0};
    static constexpr Vec2 kContentSize{1020, 1840};

    CollectionScreens(ThemesHandler& themesHandler, UIState& homeState)
        : _themesHandler(themesHandler), _homeState(homeState) {}

    /// A screen with the background, the title, the way back and the tabs. Fill its stage, then `Finish` it.
    ScreenFrame AddPage(Node& canvas, CollectionPage page, UIState& state,
                        CollectionPages::Availability isAvailable = {});

    const CollectionPages& Pages() const { return _pages; }

private:
    ThemesHandler& _themesHandler;
    UIState& _homeState;
    CollectionPages _pages;
};

} // namespace zolvane
