#pragma once

#include "framework/ui/UIState.h"
#include "shell/player/PlayerDataHandler.h"
#include "shell/settings/SettingsHandler.h"

namespace zolvane {

class Engine;
struct Framework;
struct Gameplay;
struct Interface;

/// The player's own data and settings, and the screens that change them.
struct Player {
    Player(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay);

    /// The number of the level to play. Not saved.
    IntVariable displayedLevel{"PlayerData_DisplayedLevel", 1};
    AttributionDataVariable cachedAttribution{"PlayerData_CachedAttribution"};
    AttributionDataVariable debugAttribution{"PlayerData_DebugAttribution"};
    PlayerDataHandler data;

    BoolVariable dragAndDropSetting{"Settings_DragAndDrop"};
    SettingsDefaultsVariable_Configurable settingsDefaults;
    SettingsHandler settings;
    UIStatePopup supportState;
};

} // namespace zolvane
