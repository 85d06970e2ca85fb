/*
 * Owns what the adventures consist of, so that their saved data, configs, UI states and logic live
 * and die together. The order of the members matters: they are built from top to bottom, and
 * `system` and `gameplayLogic` are given members that stand above them.
 */
#pragma once

#include "framework/adventures/AdventuresSystem.h"
#include "framework/config/AdventuresConfig.h"
#include "framework/config/AdventuresProgressionConfig.h"
#include "framework/config/LevelsProgressionVariationsData.h"
#include "framework/ui/UIState.h"
#include "meta/adventures/AdventuresGameplayLogic.h"

namespace zolvane {

// Names are enough, as only references to these types appear below.
class Engine;
struct Collection;
struct Framework;
struct Gameplay;
struct Home;
struct Hud;
struct Interface;
struct Rewards;
struct Themes;

/// The adventures: their events, the game's way of playing their levels, and their screens.
struct Adventures {
    Adventures(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
               Themes& themes, Hud& hud, Home& home, Collection& collection);

    // The text is the key of the variable in the saved data.
    AdventureEventDataVariable currentEvent{"Adventures_CurrentEvent"};
    AdventurePostcardsVariable postcards{"Adventures_Postcards"};
    // The configs have no initialiser here because the constructor builds them from the engine's
    // assets.
    AdventuresVariable_Configurable config;
    AdventuresProgressionVariable_Configurable progressionConfig;
    LevelsProgressionVariationsVariable_Configurable levelsProgressionConfig;

    UIStatePopup newEventState;
    /// Over the map, which stays beneath it.
    UIStatePassivePopup postcardState;
    UIState collectionState;

    // Built before `gameplayLogic`, which needs it, and destroyed after it.
    AdventuresSystem system;
    AdventuresGameplayLogic gameplayLogic;
};

} // namespace zolvane
