/*
 * Builds panels, ribbons, dividers and list rows out of sprites from the shared atlas. `AddPanel`
 * looks its art up by `PanelLook`, and a list row is a panel with its contents placed from the two
 * ends inwards.
 */
#include "framework/look/Panels.h"

#include "framework/look/Pictures.h"

#include <array>

namespace zolvane {
namespace {

struct PanelArt {
    std::string_view sprite;
    // How far the sprite reaches beyond the panel on each side, so that the panel's size counts
    // without its shadow.
    float shadowMargin;
};

/// In the order of `PanelLook`.
constexpr std::array<PanelArt, 7> kPanels{{{"panel_paper", 28},
                                           {"panel_jade", 28},
                                           {"panel_shade", 0},
                                           {"list_row", 0},
                                           {"card", 16},
                                           {"card_selected", 16},
                                           {"bubble", 16}}};

constexpr float kRibbonHeight = 150;
/// Its folded tails.
constexpr float kRibbonEnds = 200;

constexpr float kRowPadding = 30;
constexpr float kRowGlyphSide = 76;
constexpr float kRowGlyphRoom = 96;
constexpr float kRowSlotWidth = 150;

} // namespace

Node& AddPanel(Node& parent, PanelLook look, Vec2 position, Vec2 size) {
    // A look without an entry in the table throws here, so a new `PanelLook` needs its art at the
    // same place in `kPanels`.
    const PanelArt& art = kPanels.at(static_cast<std::size_t>(look));
    Node& panel = parent.AddChild("Panel", position, size);
    AddBacking(panel, CommonSprite(art.sprite), art.shadowMargin);
    return panel;
}

Label& AddRibbon(Node& parent, Wording heading, Vec2 position, float width) {
    Node& ribbon = AddPicture(parent, CommonSprite("ribbon"), position, {width, kRibbonHeight}).GetNode();
    return AddLabel(ribbon, std::move(heading), {0, 9}, {width - kRibbonEnds, 92},
                    styles::Title(64, palette::kVermilionShade));
}

Image& AddDivider(Node& parent, Vec2 position) {
    return AddPicture(parent, CommonSprite("divider"), position);
}

// For the default 730 wide row, `left` starts at -335 and `right` is 185, where the slot begins. A
// glyph moves `left` to -239, which leaves a label 409 wide centred at -34.5; without one the
// label is 505 wide.
ListRow AddListRow(Node& parent, Vec2 position, std::string_view glyph, Wording text, Vec2 size) {
    Node& row = AddPanel(parent, PanelLook::Row, position, size);
    float left = -size.x / 2 + kRowPadding;
    if (!glyph.empty()) {
        AddGlyph(row, glyph, {left + kRowGlyphSide / 2, 0}, kRowGlyphSide, palette::kJadeInk);
        left += kRowGlyphRoom;
    }
    const float right = size.x / 2 - kRowPadding - kRowSlotWidth;
    const float width = right - left - kRowPadding / 2;
    Label& label = AddLabel(row, std::move(text), {left + width / 2, 2}, {width, size.y - 24},
                            styles::Aligned(TextAlign::Left, styles::Body(44)));
    return {row, label, row.AddChild("Slot", {right + kRowSlotWidth / 2, 0}, {kRowSlotWidth, size.y})};
}

} // namespace zolvane
