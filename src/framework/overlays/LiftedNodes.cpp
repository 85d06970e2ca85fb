/*
 * Overrides the sorting and raycasts of the given nodes' canvases, and stacks the former values
 * with weak references until they are restored.
 */
#include "framework/overlays/LiftedNodes.h"

#include "engine/scene/Node.h"

namespace zolvane {

void LiftedNodes::Lift(const std::vector<Node*>& nodes, Sorting sorting, bool takeTaps) {
    for (Node* node : nodes) {
        if (!node)
            continue;
        Canvas& canvas = node->FindOrAdd<Canvas>();
        _lifted.push_back({&canvas, canvas.sorting, canvas.raycasts});
        canvas.sorting = sorting;
        // Taps can be switched off here but not on: a canvas that ignored them before still does.
        canvas.raycasts = canvas.raycasts && takeTaps;
    }
}

void LiftedNodes::PutBack() {
    // Latest first, so that a node lifted twice ends as it began.
    for (; !_lifted.empty(); _lifted.pop_back())
        if (Canvas* canvas = _lifted.back().canvas.Get()) {
            canvas->sorting = _lifted.back().sorting;
            canvas->raycasts = _lifted.back().raycasts;
        }
}

} // namespace zolvane
