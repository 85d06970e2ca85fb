/*
 * Connects the river race to the game, the home screen and the win screen. The constructor passes
 * the race system its data, timer, config and states, registers what is saved or remote, and
 * starts the system when the main initialization is reported. Prizes go out through the event that
 * Rewards owns. The queued builder makes the race's own screens first, then adds its entry to the
 * home screen and its progress to the win screen.
 */
#include "app/wiring/RiverRace.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Home.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "app/wiring/Win.h"
#include "engine/Engine.h"
#include "meta/race/RiverRaceScreens.h"
#include "meta/race/UIView_RiverRaceProgress.h"

namespace zolvane {

RiverRace::RiverRace(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
                     Home& home, Win& win)
    : config(engine.assets), startedState(interface.uiSystem, "RiverRaceStarted"),
      endedState(interface.uiSystem, "RiverRaceEnded"), infoState(interface.uiSystem, "RiverRaceInfo"),
      system({
          .data = data,
          .timer = timer,
          .config = config,
          .playerLevel = framework.playerLevel,
          .reachability = framework.reachability,
          .rewardsEvent = rewards.riverRaceRewards,
          .mainState = interface.states.riverRace,
          .startedState = startedState,
          .endedState = endedState,
          .infoState = infoState,
      }) {
    framework.gameData.Add(data, timer);
    framework.remoteConfig.Add(config);
    framework.initializer.MainInitHandled.Subscribe(&system, &RiverRaceSystem::Start);
    gameplay.gameplayManager.peers.riverRace = &system;
    // A callback and not a stored number, so the position is read from the system whenever the win
    // side asks.
    win.rewardsScreenPeers.riverRacePosition = [this] { return system.Position(); };

    interface.AddScreens([&, this](Node& canvas) {
        const RiverRaceReferences references{system, framework.localization};
        BuildRiverRaceScreen(canvas, interface.states.riverRace, references);
        BuildRiverRaceStartedPopup(canvas, startedState, references);
        BuildRiverRaceEndedPopup(canvas, endedState, references);
        BuildRiverRaceInfoPopup(canvas, infoState, references);
        // home.screen and win.screen are both dereferenced from here on, so the builders that fill
        // them must come earlier in the queue.
        AddRiverRaceEntry(*home.screen, references);
        win.panels.riverRace = &AddRiverRaceProgress(win.screen->riverRacePlace, system);
    });
}

} // namespace zolvane
