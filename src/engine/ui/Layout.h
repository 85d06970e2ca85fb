#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace zolvane {

/// Places or sizes nodes, anew at the end of every frame.
class Layout : public Component {
public:
    using Component::Component;

    /// Runs the node's layout now, if it has one, for code that needs the result before the frame ends.
    static void Refresh(Node& node);

protected:
    /// One that arranges children refreshes each of them before measuring it, so nested layouts settle in one pass.
    virtual void Arrange() = 0;
    void LateUpdate() override { Arrange(); }

    /// The active children that have no `IgnoreLayout`.
    std::vector<Node*> Items() const;
    /// Where a block of that size lies within the room. `alignment` is a share of the spare room: (0, 1) is top left.
    static Rect Align(Vec2 size, const Rect& room, Vec2 alignment);
    static Vec2 Padded(Vec2 size, const Insets& padding);
    static void Place(Node& item, Vec2 bottomLeft);
};

/// Keeps its node out of its parent's layout, as for a background or a badge.
class IgnoreLayout : public Component {
public:
    using Component::Component;
};

} // namespace zolvane
