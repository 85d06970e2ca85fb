/*
 * Gives layouts their common steps: choosing the children, aligning a block and moving an item.
 * `Refresh` runs a nested layout early, so that its parent measures a settled size.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

namespace zolvane {

void Layout::Refresh(Node& node) {
    if (Layout* layout = node.Find<Layout>(); layout && layout->IsEnabled())
        layout->Arrange();
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().Children())
        if (child->IsActive() && !child->Find<IgnoreLayout>())
            items.push_back(child.get());
    return items;
}

Rect Layout::Align(Vec2 size, const Rect& room, Vec2 alignment) {
    // In a room from 0 to 300, a block 100 wide with an alignment of 0.5 starts at 150 - 50 = 100;
    // with 1 it starts at 200 and ends flush.
    const Vec2 bottomLeft = room.At(alignment) - size * alignment;
    return {bottomLeft, bottomLeft + size};
}

Vec2 Layout::Padded(Vec2 size, const Insets& padding) {
    return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void Layout::Place(Node& item, Vec2 bottomLeft) {
    // Moving a node has its whole subtree worked out again, which a settled layout should not cost.
    constexpr float kUnmoved = 0.001f;
    const Vec3 current = item.LocalPosition();
    // A node's position is that of its pivot: an item 80 wide with a pivot of 0.5 and its left
    // edge at 10 goes to 50. Its z is kept.
    const Vec3 wanted(bottomLeft + item.Size() * item.Pivot(), current.z);
    if (glm::distance(current, wanted) > kUnmoved)
        item.SetLocalPosition(wanted);
}

} // namespace zolvane
