#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

#include <stdexcept>

namespace zolvane {

/// The base of a component that works on the text of its own node. The text is added first.
class TextElement : public Component {
public:
    explicit TextElement(Node& node) : Component(node), _text(node.Find<Text>()) {
        if (!_text)
            throw std::logic_error(node.Path() + " has no text");
    }

    Text& ThisText() const { return *_text; }

private:
    Text* _text;
};

} // namespace zolvane
