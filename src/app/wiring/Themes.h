#pragma once

#include "gameplay/themes/ThemesHandler.h"

namespace zolvane {

class Engine;
struct Analytics;
struct Framework;
struct Gameplay;
struct Interface;

/// The player's choice of tiles and background, and the screen on which it is made.
struct Themes {
    Themes(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics);

    // Saved
    IntVariable tileFaceId{"Themes_TileFaceId"};
    IntVariable backgroundId{"Themes_BackgroundId"};

    // For this run only
    IntVariable tabId{"Themes_TabId"};

    ThemesDataVariable_Configurable config;
    ThemesHandler handler;
};

} // namespace zolvane
