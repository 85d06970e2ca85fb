#pragma once

#include "engine/scene/Node.h"
#include "framework/look/Label.h"

#include <string_view>

namespace zolvane {

class Image;

enum class PanelLook {
    /// Paper in a jade frame.
    Paper,
    /// Deep jade with a gold rim, for light text.
    Jade,
    /// Translucent and dark.
    Shade,
    /// These three are for use on paper.
    Row,
    Card,
    SelectedCard,
    /// A speech bubble, without its tail.
    Bubble,
};

/// `size` is without the shadow. Content goes on the node returned.
Node& AddPanel(Node& parent, PanelLook look, Vec2 position, Vec2 size);
/// A vermilion ribbon that bears a heading.
Label& AddRibbon(Node& parent, Wording heading, Vec2 position, float width = 900);
/// A gold rule with a cloud in its middle.
Image& AddDivider(Node& parent, Vec2 position);

inline constexpr Vec2 kListRowSize{730, 116};
/// From one row to the next.
inline constexpr float kListRowPitch = 132;

struct ListRow {
    Node& node;
    Label& label;
    /// Where its control goes, such as a switch: at the right end.
    Node& slot;
};

/// A line of a list on paper: a glyph unless that is empty, a label, and room for a control.
ListRow AddListRow(Node& parent, Vec2 position, std::string_view glyph, Wording text, Vec2 size = kListRowSize);

} // namespace zolvane
