/*
 * Arrange measures the items first, since that may also resize them and its own node may then be
 * fitted to them. Only after that does it read the node's rectangle and place each item at a
 * running distance from the block's start.
 */
#include "engine/ui/StackLayout.h"

#include "engine/scene/Node.h"

namespace zolvane {
namespace {

void SetLength(Node& node, int axis, float length) {
    axis == IndexOf(Axis::Horizontal) ? node.SetWidth(length) : node.SetHeight(length);
}

} // namespace

void StackLayout::Arrange() {
    const int along = IndexOf(options.axis);
    const std::vector<Node*> items = Items();
    const Vec2 length(Measure(items));
    if (options.fitContent)
        SetLength(GetNode(), along, Padded(length, options.padding)[along]);

    const Rect room = options.padding.Shrink(GetNode().LocalRect());
    const Rect block = Align(length, room, options.alignment);
    float passed = 0;
    for (Node* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = Align(size, room, options.alignment).min;
        // A column starts at the block's top and works down: with the top at 100, a spacing of 10
        // and items 30 tall, the corners lie at 70 and 30.
        corner[along] = options.axis == Axis::Horizontal ? block.min.x + passed : block.max.y - passed - size.y;
        Place(*item, corner);
        passed += size[along] + options.spacing;
    }
}

float StackLayout::Measure(const std::vector<Node*>& items) const {
    const int along = IndexOf(options.axis);
    const int across = 1 - along;
    const float breadth = options.padding.Shrink(GetNode().LocalRect()).Size()[across];
    float length = 0;
    for (Node* item : items) {
        if (options.stretchAcross)
            SetLength(*item, across, breadth);
        Refresh(*item);
        length += item->Size()[along] + options.spacing;
    }
    // Takes off the spacing that the last item added: lengths 30 and 20 with a spacing of 10 add
    // up to 70 and return 60.
    return items.empty() ? 0 : length - options.spacing;
}

} // namespace zolvane
