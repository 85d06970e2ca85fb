/*
 * Sizes and places the children that `Items` gives in rows of equal cells: it finds the size of
 * the whole block, aligns that within the padding, then counts cells from the top left.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Node.h"

namespace zolvane {

void GridLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = std::max(options.columns, 1);
    // Rounds up, so 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = options.cellSize + options.spacing;
    // With no items there are 0 rows, and taking off the spacing would give a negative height.
    const Vec2 size = glm::max(pitch * Vec2(columns, rows) - options.spacing, 0.0f);
    if (options.fitContent)
        GetNode().SetHeight(Padded(size, options.padding).y);

    const Rect block = Align(size, options.padding.Shrink(GetNode().LocalRect()), options.alignment);
    const Vec2 firstCell(block.min.x, block.max.y - options.cellSize.y);
    for (int i = 0; i < count; ++i) {
        Refresh(items[i]->SetSize(options.cellSize));
        Place(*items[i], firstCell + pitch * Vec2(i % columns, -(i / columns)));
    }
}

} // namespace zolvane
