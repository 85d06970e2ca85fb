#pragma once

#include "board/simulator/GameResultSimulator.h"
#include "framework/config/DebugMenuDataConfig.h"
#include "shell/debug/DebugSimulatorStage.h"

namespace zolvane {

class Engine;
struct Daily;
struct Framework;
struct Gameplay;
struct Grove;
struct Interface;
struct LevelOffers;
struct NoAds;
struct Player;
struct Wisdom;

/// The testers' debug screen, which the version text opens on a QA device, and every feature's tools on it.
struct Debug {
    Debug(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Player& player, Grove& grove,
          NoAds& noAds, LevelOffers& levelOffers, Daily& daily, Wisdom& wisdom);

    DebugMenuDataVariable_Configurable debugMenu;
    DebugSimulatorStage simulatorStage;
    GameResultSimulator simulator;
};

} // namespace zolvane
