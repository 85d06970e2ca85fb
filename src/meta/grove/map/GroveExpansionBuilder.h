#pragma once

#include "meta/grove/map/GroveMap.h"
#include "meta/grove/map/GroveMapData.h"

namespace zolvane {

class CanvasGroup;

/// Where in the map an expansion's parts go.
struct GroveExpansionSite {
    /// Under everything that stands.
    Node& terrains;
    Node& buildings;
    CanvasGroup& darkScreen;
    const Camera& camera;
};

UIView_HarmonyGroveExpansion& BuildGroveExpansion(const GroveExpansionSite& site, const GroveMapData::Expansion& data,
                                                  const GroveMapReferences& references);

} // namespace zolvane
