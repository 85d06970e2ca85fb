/*
 * Fills in the player's settings once, at the start of a first game. The constructor only
 * subscribes to the signal that the systems are up. When it comes, the configured defaults are
 * written to the setting variables, and for a returning player nothing is touched.
 */
#include "shell/settings/SettingsHandler.h"

#include "framework/conditions/Condition_IsFirstGame.h"

namespace zolvane {

SettingsHandler::SettingsHandler(References references) : _references(std::move(references)) {
    _references.onSystemsInitialized.Subscribe(this, &SettingsHandler::SetDefaults);
}

void SettingsHandler::SetDefaults() {
    if (!_references.isFirstGameCondition.IsValid())
        return;
    const SettingsDefaultsData& defaults = _references.settingsDefaultsConfig.Value();
    // The audio and haptic services are running by now, and react to every write.
    SetIfDifferent(Settings::Sounds, defaults.sounds);
    SetIfDifferent(Settings::Music, defaults.music);
    SetIfDifferent(Settings::Vibrations, defaults.vibrations);
    // Not sound, music or vibration, so these are written without comparing first.
    VariableOf(Settings::HighlightFreeTiles).SetValue(defaults.highlight_free_tiles);
    VariableOf(Settings::AutoComplete).SetValue(defaults.auto_complete);
    VariableOf(Settings::DragAndDrop).SetValue(defaults.drag_and_drop);
}

// Reads before it writes: with sounds already on and a default of on, no write happens and no
// service reacts.
void SettingsHandler::SetIfDifferent(Settings setting, bool value) {
    if (GetValue(setting) != value)
        VariableOf(setting).SetValue(value);
}

} // namespace zolvane
