#pragma once

#include "engine/scene/Component.h"
#include "framework/look/Label.h"

#include <string_view>

namespace zolvane {

class Image;

enum class TagLook { Ivory, Dark };

struct TagOptions {
    Wording text;
    TagLook look = TagLook::Dark;
    /// A white shape of the shared atlas before the text, such as "icon_clock".
    std::string_view glyph;
    float height = 64;
    /// A longer text shrinks.
    float maxWidth = 400;
};

/// A small pill that is as wide as what it says: a name, a timer, a count.
class Tag : public Component {
public:
    Tag(Node& node, const TagOptions& options);

    Label& GetLabel() const { return *_label; }

protected:
    void LateUpdate() override;

private:
    Label* _label;
    /// The width that is not text.
    float _surround;
};

Tag& AddTag(Node& parent, Vec2 position, const TagOptions& options);

} // namespace zolvane
