#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "meta/grove/map/GroveMap.h"

#include <string>

namespace zolvane {

class HarmonyGroveHandler;

/// Points the map's camera at expansions, and knows which one is where.
class GroveCamera final : public Component {
public:
    static constexpr Seconds kGlideDuration = 500ms;

    GroveCamera(Node& node, GroveMap map, const HarmonyGroveHandler& harmonyGroveHandler);

    MoveAndScale& Control() const { return _map.moveAndScale; }

    // Each of these is null if there is none.

    UIView_HarmonyGroveExpansion* GetExpansionView(const std::string& id) const;
    /// Of the current expansion, or else of the last one completed.
    UIView_HarmonyGroveExpansion* GetActiveExpansionView() const;
    /// Seen through that window pixel. Where several overlap, the one whose middle is nearest.
    UIView_HarmonyGroveExpansion* GetExpansionForRay(Vec2 pixel) const;
    UIView_HarmonyGroveExpansion* GetCentredExpansion() const;

    /// Takes over from any other move of the camera. With no duration it is there at once.
    void CenterCameraToExpansion(const UIView_HarmonyGroveExpansion& view, Seconds duration);

    /// It has arrived at an expansion.
    Signal<> OnCentred;

private:
    void StopMoving();

    GroveMap _map;
    const HarmonyGroveHandler& _harmonyGroveHandler;
};

} // namespace zolvane
