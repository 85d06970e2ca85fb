#include "app/wiring/Home.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"

namespace zolvane {

Home::Home(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics)
    : firstLaunchToGameplay(engine.assets, "first_launch_to_gameplay") {
    framework.remoteConfig.Add(firstLaunchToGameplay);

    const HomeScreenReferences references{
        .initializer = {.gameplayManager = gameplay.gameplayManager,
                        .analyticsHandler = analytics.handler,
                        .conditionIsFirstGame = framework.isFirstGame,
                        .firstLaunchToGameplayConfig = firstLaunchToGameplay,
                        .onMainScreenShownEvent = mainScreenShown,
                        .mainState = interface.states.home,
                        .playerLevelVariable = framework.playerLevel},
        .settingsState = interface.states.settings,
        .themesState = interface.states.themes,
    };
    interface.AddScreens([this, references](Node& canvas) { screen.emplace(BuildHomeScreen(canvas, references)); });
}

} // namespace zolvane
