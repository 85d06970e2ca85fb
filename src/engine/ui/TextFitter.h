#pragma once

#include "engine/ui/Layout.h"

namespace zolvane {

class Text;

struct TextFit {
    /// Above 0, the node is as wide as the text but no wider than this. Otherwise it keeps its width.
    float maxWidth = 0;
    /// Makes the node as tall as the text is at that width.
    bool height = false;
    /// Room round a text that is on a child, as in a speech bubble.
    Insets padding;
};

/// Sizes its node to a text that is on that node or stretched within it.
class TextFitter : public Layout {
public:
    TextFitter(Node& node, const Text& text, const TextFit& fit) : Layout(node), fit(fit), _text(text) {}

    TextFit fit;

private:
    void Arrange() override;

    const Text& _text;
};

} // namespace zolvane
