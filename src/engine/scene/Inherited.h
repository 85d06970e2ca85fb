#pragma once

#include "engine/scene/Camera.h"

#include <compare>
#include <optional>

namespace zolvane {

class DepthSorter;
class SpriteMask;

/// What is drawn over what: by layer, then by order, then as the tree is walked. The game names the layers.
struct Sorting {
    int layer = 0;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// What a node's ancestors, and its own components, decide about how it is drawn and touched.
struct Inherited {
    const Camera* camera = nullptr;
    Sorting sorting;
    float alpha = 1;
    /// In the world; nothing outside it is drawn or hit.
    std::optional<Rect> clip;
    const SpriteMask* mask = nullptr;
    const DepthSorter* depthSorter = nullptr;
    /// False skips the node and all below it, which go on updating.
    bool visible = true;
    /// False lets pointers pass through.
    bool blocksRaycasts = true;
    /// False makes controls ignore the pointers that hit them.
    bool interactable = true;
};

} // namespace zolvane
