#pragma once

namespace zolvane {

class UIVIew_GameplayTopBar;
struct Framework;
struct Gameplay;
struct Interface;

/// The game screen's top bar and messages.
struct Hud {
    Hud(Framework& framework, Interface& interface, Gameplay& gameplay);

    /// There by the time that the screen builders of later features run.
    UIVIew_GameplayTopBar* topBar = nullptr;
};

} // namespace zolvane
