#pragma once

#include "engine/render/Sprite.h"
#include "framework/look/Buttons.h"

namespace zolvane {

inline constexpr Vec2 kPackCardSize{720, 170};

/// One pack on sale: a picture, what it holds, and a button that bears the price.
struct PackCard {
    Node& node;
    Label& titleView;
    PillButton& buyButton;
};

/// A featured card stands out from its neighbours.
PackCard AddPackCard(Node& parent, std::string control, Vec2 position, const Sprite& icon, bool isFeatured = false);

} // namespace zolvane
