#pragma once

#include "shell/home/MainStateInitializer.h"

namespace zolvane {

/// The home screen, with the places that other features fill.
struct HomeScreen {
    Node& root;
    /// The 1080 x 2340 in the window's middle. All that follows is on it.
    Node& stage;
    Node& topBarButtons;
    Node& playButtonsArea;
};

struct HomeScreenReferences {
    MainStateInitializer::References initializer;
    UIStateBase& settingsState;
    UIStateBase& themesState;
};

HomeScreen BuildHomeScreen(Node& canvas, const HomeScreenReferences& references);

} // namespace zolvane
