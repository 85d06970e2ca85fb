/*
 * Connects the home screen to the features it draws on and puts off building it until the main
 * scene loads. The constructor registers the first-launch setting with the remote config, then
 * queues a builder through Interface. That builder gathers references into the other wiring
 * structs and constructs the screen in place, which fills the optional that the builders of later
 * features dereference.
 */
#include "app/wiring/Home.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Grove.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "framework/ui/UIBehaviour.h"

namespace zolvane {

Home::Home(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics,
           Grove& grove)
    : firstLaunchToGameplay(engine.assets, "first_launch_to_gameplay") {
    framework.remoteConfig.Add(firstLaunchToGameplay);

    // The captures are references and the builder runs after the constructor has returned, so the
    // wiring structs passed in must still be alive then.
    interface.AddScreens([&, this](Node& canvas) {
        // Gathered here and not in the constructor because gameplay.screen is dereferenced, as is
        // the UIBehaviour found from its root: the game screen must already stand.
        const HomeScreen::References references{
            .settingsState = interface.states.settings,
            .themesState = interface.states.themes,
            .gameScreen = *gameplay.screen->root.Find<UIBehaviour>(),
            .initializer = {.gameplayManager = gameplay.gameplayManager,
                            .analyticsHandler = analytics.handler,
                            .conditionIsFirstGame = framework.isFirstGame,
                            .firstLaunchToGameplayConfig = firstLaunchToGameplay,
                            .onMainScreenShownEvent = mainScreenShown,
                            .mainState = interface.states.home,
                            .playerLevelVariable = framework.playerLevel,
                            .harmonyGroveHandler = grove.handler},
            .play = {.playerLevelVariable = framework.playerLevel,
                     .gameplayManager = gameplay.gameplayManager,
                     .inputsHandler = gameplay.inputs,
                     .levelsReader = gameplay.levelsReader,
                     .hapticSystem = framework.haptics,
                     .analyticsHandler = analytics.handler},
            .quit = {.application = engine.application,
                     .popupOpen = interface.popupOpen,
                     .popupClose = interface.popupClose,
                     .mainState = interface.states.home},
        };
        screen.emplace(canvas, references);
    });
}

} // namespace zolvane
