/*
 * Joins the adventures to the rest of the game. The constructor builds the system and the gameplay
 * logic from saved variables, configs and popup states, links the two to each other, and hands
 * pointers to them to the level reader, the gameplay manager and the themes. The screens are left
 * to the function given to `AddScreens`, which also arranges for the new event popup to be tried
 * when the player comes home.
 */
#include "app/wiring/Adventures.h"

#include "app/wiring/Collection.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Home.h"
#include "app/wiring/Hud.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "app/wiring/Themes.h"
#include "engine/Engine.h"
#include "engine/core/Waits.h"
#include "gameplay/hud/UIVIew_GameplayTopBar.h"
#include "meta/adventures/AdventureHud.h"
#include "meta/adventures/AdventureScreens.h"
#include "shell/home/HomeScreen.h"

namespace zolvane {

// The order of the members in the class decides the order here: variables, configs and states come
// first, then the system that is given them, then the gameplay logic that is given the system.
Adventures::Adventures(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
                       Themes& themes, Hud& hud, Home& home, Collection& collection)
    : config(engine.assets), progressionConfig(engine.assets), levelsProgressionConfig(engine.assets),
      newEventState(interface.uiSystem, "AdventureNewEvent"), postcardState(interface.uiSystem, "AdventurePostcard"),
      collectionState(interface.uiSystem, "AdventureCollection"), system({
                                                                      .currentEvent = currentEvent,
                                                                      .postcards = postcards,
                                                                      .config = config,
                                                                      .progressionConfig = progressionConfig,
                                                                      .playerLevel = framework.playerLevel,
                                                                      .mapState = interface.states.adventure,
                                                                      .newEventState = newEventState,
                                                                      .postcardState = postcardState,
                                                                  }),
      gameplayLogic({
          .adventuresSystem = system,
          .boardManager = gameplay.boardManager,
          .rewardsHandler = rewards.handler,
          .hapticSystem = framework.haptics,
          .gameplayManager = gameplay.gameplayManager,
          .levelsReader = gameplay.levelsReader,
          .adventureLevelsProgressionConfig = levelsProgressionConfig,
      }) {
    // This is the same game data in which `Driver::FindVariable` looks up the keys of "get" and
    // "set".
    framework.gameData.Add(currentEvent, postcards);
    framework.remoteConfig.Add(config, progressionConfig, levelsProgressionConfig);
    // `Start` waits for the event and does not run during wiring, when the pointers set below are
    // still missing.
    framework.initializer.MainInitHandled.Subscribe(&system, &AdventuresSystem::Start);
    // Closes a circle that the constructors cannot: the logic is built with the system, so the
    // system can get its pointer to the logic only afterwards.
    system.gameplay = &gameplayLogic;
    gameplay.levelsReader.SetAdventures(gameplayLogic);
    // The gameplay logic fills two of these places, `adventureLevels` and `adventuresGameplay`,
    // while `adventures` is the system itself. All are pointers to members, so this object must
    // not move.
    gameplay.gameplayManager.peers.adventureLevels = &gameplayLogic;
    gameplay.gameplayManager.peers.adventures = &system;
    gameplay.gameplayManager.peers.adventuresGameplay = &gameplayLogic;
    themes.handler.peers.adventure = &gameplayLogic;
    // Comes after the theme handler has its `adventure` pointer, so that even a call made at once
    // would find it.
    system.SubscribeToCurrentEvent(&themes.handler, &ThemesHandler::LoadTilesCollection);

    // The objects passed to the constructor are used again in here, so they must still exist when
    // it runs, and `hud.topBar` and `home.screen` must be set by then.
    interface.AddScreens([&, this](Node& canvas) {
        const AdventureReferences references{system, framework.localization};
        AddAdventureProgressBar(hud.topBar->GetParts().adventureViews, gameplay.boardManager, themes.handler, system,
                                gameplay.boardInitialized);
        BuildAdventureMapScreen(canvas, interface.states.adventure, references);
        BuildAdventureNewEventPopup(canvas, newEventState, references);
        BuildAdventurePostcardPopup(canvas, postcardState, references);
        // Adds a page to the screens that `Collection` owns, under a state that belongs to this
        // object.
        BuildAdventureCollectionPage(canvas, collection.screens, collectionState, references);
        AddAdventureEntry(*home.screen, references);
        // Once home has settled, so that the popups that open over it at start come first.
        interface.uiSystem.onStateChanged.Subscribe(system,
                                                    [this, &home = interface.states.home](UIStateBase& state, bool) {
                                                        // In this function `home` is the home state, not the
                                                        // `Home` object of the constructor. States are told
                                                        // apart by address.
                                                        if (&state == &home)
                                                            CallDelayed(system, 1s, [this, &home] {
                                                                // The player may have left home, or another popup
                                                                // may have opened, during the second that has
                                                                // passed. Then nothing is shown, and the next change
                                                                // to the home state tries again.
                                                                if (home.IsCurrent())
                                                                    system.TryShowNewEventPopup();
                                                            });
                                                    });
    });
}

} // namespace zolvane
