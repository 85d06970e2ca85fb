#pragma once

#include "shell/settings/SettingsHandler.h"

namespace zolvane {

class Engine;
struct Framework;
struct Gameplay;
struct Interface;

/// The player's own data and settings, and the screens that change them.
struct Player {
    Player(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay);

    BoolVariable dragAndDropSetting{"Settings_DragAndDrop"};
    SettingsDefaultsVariable_Configurable settingsDefaults;
    SettingsHandler settings;
};

} // namespace zolvane
