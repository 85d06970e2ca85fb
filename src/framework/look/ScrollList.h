#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

namespace zolvane {

// Both scroll up and down, with a thumb just outside their right edge while there is more than fits. Items are added
// to `Content()`, at any position: the list places them.

/// A column of items, each at its own size.
ScrollView& AddScrollList(Node& parent, Vec2 position, Vec2 size, float spacing = 16);
ScrollView& AddScrollGrid(Node& parent, Vec2 position, Vec2 size, GridOptions grid);

} // namespace zolvane
