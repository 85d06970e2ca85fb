/*
 * Builds a pack card from a panel, an icon, a title and a price button, and returns the views that
 * the caller goes on to fill. Being featured changes only the panel's look and the button's
 * colour.
 */
#include "shell/purchases/PackCard.h"

#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"

namespace zolvane {

PackCard AddPackCard(Node& parent, std::string control, Vec2 position, const Sprite& icon, bool isFeatured) {
    Node& card = AddPanel(parent, isFeatured ? PanelLook::SelectedCard : PanelLook::Card, position, kPackCardSize);
    AddIcon(card, icon, {-278, 2}, 132);
    const PillOptions price{.color = isFeatured ? ButtonColor::Amber : ButtonColor::Jade, .size = {252, 122}};
    // The title starts empty, and the seller's ReloadView writes it.
    return {card, AddLabel(card, {}, {-62, 2}, {280, 140}, styles::Body(44)),
            AddPillButton(card, std::move(control), {214, 4}, price)};
}

} // namespace zolvane
