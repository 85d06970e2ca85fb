#pragma once

#include "framework/look/Screens.h"

namespace zolvane {

class ThemesHandler;

/// A screen in front of the player's living background, with a title between its corner buttons.
ScreenFrame AddThemedScreen(Node& canvas, UIStateBase& state, ThemesHandler& themesHandler, Wording title);

} // namespace zolvane
