#pragma once

#include "engine/core/Math.h"

namespace zolvane {

/// Ties a node's rectangle to its parent's. Each corner is a share of the parent: (0, 0) is its bottom left.
/// Where the two corners differ, the node stretches with the parent.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchors At(float x, float y) { return {{x, y}, {x, y}}; }

    static Anchors Centre() { return At(0.5f, 0.5f); }
    static Anchors Top() { return At(0.5f, 1); }
    static Anchors Bottom() { return At(0.5f, 0); }
    static Anchors Left() { return At(0, 0.5f); }
    static Anchors Right() { return At(1, 0.5f); }
    static Anchors TopLeft() { return At(0, 1); }
    static Anchors TopRight() { return At(1, 1); }
    static Anchors BottomLeft() { return At(0, 0); }
    static Anchors BottomRight() { return At(1, 0); }

    static Anchors Fill() { return {{0, 0}, {1, 1}}; }
    static Anchors TopEdge() { return {{0, 1}, {1, 1}}; }
    static Anchors BottomEdge() { return {{0, 0}, {1, 0}}; }

    bool operator==(const Anchors&) const = default;
};

} // namespace zolvane
