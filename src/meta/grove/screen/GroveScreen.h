/*
 * Declares the call that builds the grove screen under a canvas, with the states, map data and
 * services it draws on.
 */
#pragma once

#include "meta/grove/map/GroveMap.h"
#include "meta/grove/screen/UIBehaviour_HarmonyGrove.h"

namespace zolvane {

class UIState;

struct GroveScreenReferences {
    UIState& homeState;
    UIStateBase& adventureState;
    const GroveMapData& mapData;
    GroveMapReferences map;
    UIBehaviour_HarmonyGrove::References behaviour;
};

void BuildGroveScreen(Node& canvas, const GroveScreenReferences& references);

} // namespace zolvane
