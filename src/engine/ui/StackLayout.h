#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/Layout.h"

namespace zolvane {

struct StackOptions {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Insets padding;
    /// Where the items lie in the spare room: (0, 1) is top left.
    Vec2 alignment{0.5f, 0.5f};
    /// Makes each item as broad as the stack.
    bool stretchAcross = false;
    /// Makes the stack as long as its items.
    bool fitContent = false;
};

/// Lines its node's children up in a row from the left or a column from the top, each at its own size.
class StackLayout : public Layout {
public:
    StackLayout(Node& node, const StackOptions& options) : Layout(node), options(options) {}

    StackOptions options;

private:
    void Arrange() override;
    /// Sizes the items and returns their length with the spacing between them.
    float Measure(const std::vector<Node*>& items) const;
};

} // namespace zolvane
