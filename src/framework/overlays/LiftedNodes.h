#pragma once

#include "engine/core/WeakRef.h"
#include "engine/scene/Canvas.h"

#include <optional>
#include <vector>

namespace zolvane {

/// Nodes that are drawn in front of an overlay for a while, and then go back to where they were.
class LiftedNodes {
public:
    void Lift(const std::vector<Node*>& nodes, Sorting sorting, bool takeTaps);
    void PutBack();

private:
    struct Lifted {
        WeakRef<Canvas> canvas;
        std::optional<Sorting> sorting;
        bool raycasts;
    };

    std::vector<Lifted> _lifted;
};

} // namespace zolvane
