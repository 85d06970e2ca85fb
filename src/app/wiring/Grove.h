#pragma once

#include "framework/config/ExtraTilesData.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/map/GroveMapData.h"

namespace zolvane {

class Engine;
struct Analytics;
struct Framework;
struct Gameplay;
struct Interface;
struct Rewards;

/// The garden's rules and saved state.
struct Grove : Owner {
    Grove(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
          Analytics& analytics);

    // Saved
    HarmonyGroveDataVariable data{"HarmonyGrove_Data"};
    /// Makes every win fill the stock to exactly the next threshold.
    BoolVariable debugFillTiles{"Debug_HarmonyGroveFillTiles"};

    HarmonyGroveVariable_Configurable config;
    HarmonyGroveFlowVariable_Configurable flowConfig;
    ExtraTilesDataVariable_Configurable extraTilesConfig;

    const GroveMapData map;
    HarmonyGroveHandler handler;
};

} // namespace zolvane
