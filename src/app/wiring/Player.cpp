/*
 * Brings together the player's data, the settings and the screens that show them. The constructor
 * hands both handlers their variables, registers the values that belong to Player, and queues a
 * builder for the settings, languages and support screens. The handlers work on variables owned
 * elsewhere as well as on Player's own, so the screens and the rest of the game share the same
 * values.
 */
#include "app/wiring/Player.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "shell/settings/UIBehaviour_Languages.h"
#include "shell/settings/UIBehaviour_Settings.h"
#include "shell/settings/UIBehaviour_Support.h"

namespace zolvane {

// The six settings have three owners: sounds, music and vibrations come from Framework, free-tile
// highlighting and auto-complete from Gameplay, and drag and drop from Player itself. A new
// setting needs an entry in this map as well as a variable that is declared before the settings
// handler or owned by another struct.
Player::Player(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay)
    : data({
          .playerLevelVariable = framework.playerLevel,
          .playerDisplayedLevelVariable = displayedLevel,
          .attributionDataVariable = framework.attributionData,
          .cachedAttributionDataVariable = cachedAttribution,
          .debugAttributionDataVariable = debugAttribution,
          .quillmoreAutoInitializer = framework.initializer,
          .remoteConfigSystem = framework.remoteConfig,
          .preferences = engine.preferences,
          .application = engine.application,
      }),
      settingsDefaults(engine.assets),
      settings({
          .settingsVariables = {{Settings::Sounds, framework.soundsSetting},
                                {Settings::Music, framework.musicSetting},
                                {Settings::Vibrations, framework.vibrationsSetting},
                                {Settings::HighlightFreeTiles, gameplay.highlightFreeTiles},
                                {Settings::AutoComplete, gameplay.autoCompleteSetting},
                                {Settings::DragAndDrop, dragAndDropSetting}},
          .onSystemsInitialized = framework.initializer.MainInitHandled,
          .isFirstGameCondition = framework.isFirstGame,
          .settingsDefaultsConfig = settingsDefaults,
      }),
      supportState(interface.uiSystem, "Support") {
    // Registers just what Player owns. The displayed level is left out because it is not meant to
    // be saved.
    framework.gameData.Add(cachedAttribution, debugAttribution, dragAndDropSetting);
    framework.remoteConfig.Add(settingsDefaults);

    // states is bound to the member of interface itself, so nothing is copied and interface must
    // outlive the builder.
    interface.AddScreens([this, &framework, &gameplay, &states = interface.states](Node& canvas) {
        BuildSettingsScreen(canvas, states.settings,
                            {.settingsHandler = settings,
                             .autoCompleteConfig = gameplay.autoCompleteConfig,
                             .supportForm = framework.support,
                             .playerLevelVariable = framework.playerLevel,
                             .languagesState = states.languages,
                             .supportState = supportState},
                            states.debug);
        // This screen and the next use the same state objects that the settings screen was given
        // above. Passing a different state to either side would cut the link between them.
        BuildLanguagesScreen(canvas, states.languages, framework.language);
        BuildSupportScreen(canvas, supportState, framework.support);
    });
}

} // namespace zolvane
