#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace zolvane {

class AnalyticsHandler;
class GroveProgress;
class HapticSystem;
class InputsHandler;
class InternetReachability;
class MoveAndScale;
class Node;
class UIView_HarmonyGroveExpansion;
struct Camera;
struct GroveMapData;

struct GroveMapReferences {
    GroveProgress& harmonyGroveHandler;
    HapticSystem& hapticSystem;
    InternetReachability& internetReachability;
    InputsHandler& inputsHandler;
    AnalyticsHandler& analyticsHandler;
};

/// The garden, as the screen that shows it sees it.
struct GroveMap {
    // Sorting orders in the screen's layer. The garden itself is at 0.
    static constexpr int kDarkScreenOrder = 6;
    static constexpr int kUnlockedBuildingOrder = 7;
    /// For labels and effects that stand in the garden.
    static constexpr int kEffectsOrder = 8;
    static constexpr int kControlsOrder = 10;

    /// Measured in canvas units. All below it is filmed by `camera`.
    Node& root;
    Camera& camera;
    MoveAndScale& moveAndScale;
    std::vector<UIView_HarmonyGroveExpansion*> expansionViews;
};

/// `screenRoot` is as large as the window, and is neither moved nor scaled.
GroveMap BuildGroveMap(Node& screenRoot, const GroveMapData& data, const GroveMapReferences& references);

} // namespace zolvane
