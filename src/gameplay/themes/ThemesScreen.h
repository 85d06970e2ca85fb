#pragma once

#include "framework/variables/Variables.h"

namespace zolvane {

class Node;
class ThemesHandler;
class UIState;
class UIStateBase;

/// Two tabs of choices, in front of the chosen background. Its controls are "tab_tiles", "tab_backgrounds", "tiles_0"
/// to "tiles_4" and "background_0" to "background_4".
void BuildThemesScreen(Node& canvas, UIStateBase& state, UIState& homeState, ThemesHandler& themesHandler,
                       IntVariable& tabIdVariable);

} // namespace zolvane
