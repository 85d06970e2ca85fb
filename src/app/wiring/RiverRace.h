#pragma once

#include "framework/race/RiverRaceSystem.h"
#include "framework/ui/UIState.h"

namespace zolvane {

class Engine;
struct Framework;
struct Gameplay;
struct Home;
struct Interface;
struct Rewards;
struct Win;

/// The river race: its system, its screens, and its places on the home and win screens.
struct RiverRace {
    RiverRace(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
              Home& home, Win& win);

    RiverRaceDataVariable data{"RiverRace_Data"};
    TimerWithOffsetVariable timer{"RiverRace_Timer"};
    RiverRaceVariable_Configurable config;

    UIStatePopup startedState;
    UIStatePopup endedState;
    UIStatePassivePopup infoState;

    RiverRaceSystem system;
};

} // namespace zolvane
