#pragma once

#include "engine/ui/Layout.h"

namespace zolvane {

struct GridOptions {
    int columns = 1;
    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;
    /// Where the grid lies in the spare room: (0, 1) is top left.
    Vec2 alignment{0.5f, 1};
    /// Makes the node as tall as its rows.
    bool fitContent = false;
};

/// Gives each of its node's children one cell, in rows from the top left.
class GridLayout : public Layout {
public:
    GridLayout(Node& node, const GridOptions& options) : Layout(node), options(options) {}

    GridOptions options;

private:
    void Arrange() override;
};

} // namespace zolvane
