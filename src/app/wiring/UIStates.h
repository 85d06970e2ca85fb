#pragma once

#include "framework/ui/UIState.h"

namespace zolvane {

/// The states that more than one feature refers to. One that only its own feature opens lives in that feature's wiring.
struct UIStates {
    UISystem& system;

    UIState home{system, "Home"};
    UIState game{system, "Game"};
    UIState win{system, "Win"};
    UIState themes{system, "Themes"};
    UIState daily{system, "Daily"};
    UIState wisdom{system, "Wisdom"};
    UIState grove{system, "Grove"};
    UIState debug{system, "Debug"};

    UIStatePopup noMoves{system, "NoMoves"};
    UIStatePopup rewards{system, "Rewards"};
    UIStatePopup settings{system, "Settings"};
    UIStatePopup languages{system, "Languages"};
    UIStatePopup riverRace{system, "RiverRace"};
    UIStatePopup adventure{system, "Adventure"};
};

} // namespace zolvane
