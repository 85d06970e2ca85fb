/*
 * Looks up the variable behind each setting and hands it out for reading, writing or tying to a
 * switch. The variables live elsewhere, and the handler holds only references to them.
 */
#pragma once

#include "framework/config/SettingsDefaultsData.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"

#include <map>

namespace zolvane {

class Condition_IsFirstGame;

enum class Settings { Sounds, Music, Vibrations, HighlightFreeTiles, AutoComplete, DragAndDrop };

/// The player's on/off settings. A new player's come from the remote configuration.
class SettingsHandler : public Owner {
public:
    struct References {
        /// One for each setting.
        std::map<Settings, BoolVariable&> settingsVariables;
        SimpleEvent& onSystemsInitialized;
        const Condition_IsFirstGame& isFirstGameCondition;
        const SettingsDefaultsVariable_Configurable& settingsDefaultsConfig;
    };

    explicit SettingsHandler(References references);

    bool GetValue(Settings setting) const { return VariableOf(setting).Value(); }
    // A setting without an entry in the map makes at() throw, so a new enumerator needs a variable
    // too. The method is const yet returns a writable variable, which lets the settings screen
    // bind switches through a const handler.
    BoolVariable& VariableOf(Settings setting) const { return _references.settingsVariables.at(setting); }

private:
    void SetDefaults();
    void SetIfDifferent(Settings setting, bool value);

    References _references;
};

} // namespace zolvane
