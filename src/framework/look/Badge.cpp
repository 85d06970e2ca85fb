/*
 * Draws a plate with a label on it. The showing methods meet in Present, which sets sprite and
 * wording, activates the node and then has LateUpdate fit the plate to the label.
 */
#include "framework/look/Badge.h"

#include "framework/look/Label.h"
#include "framework/look/Pictures.h"

namespace zolvane {
namespace {

constexpr Vec2 kTextBox{160, 56};
/// The plate's rounded ends and shadow.
constexpr float kPlatePadding = 52;

} // namespace

Badge::Badge(Node& node)
    : Component(node), _plate(AddPicture(node, {})), _label(AddLabel(node, {}, {0, 1}, kTextBox, styles::Title())) {
    Hide();
}

void Badge::Show(Wording wording) {
    _label.SetStyle(styles::Title(38, palette::kVermilionShade));
    Present("badge_count", std::move(wording));
}

void Badge::ShowOffer(Wording wording) {
    _label.SetStyle(styles::Title(38, palette::kAmberShade));
    Present("badge_amber", std::move(wording));
}

void Badge::ShowAd() {
    // The empty wording replaces what an earlier call left in the label.
    Present("badge_ad", {});
}

void Badge::Hide() {
    GetNode().SetActive(false);
}

void Badge::Present(std::string_view sprite, Wording wording) {
    _plate.sprite = CommonSprite(sprite);
    _label.Say(std::move(wording));
    GetNode().SetActive(true);
    // Now too, for a snapshot taken before the frame ends.
    LateUpdate();
}

void Badge::LateUpdate() {
    const Vec2 natural = _plate.sprite.size;
    // The sprite's own width is the minimum: a label 100 wide needs 152, so a sprite of 120 is
    // stretched and one of 160 keeps its width.
    _plate.GetNode().SetSize({std::max(natural.x, _label.Bounds().Size().x + kPlatePadding), natural.y});
}

Badge& AddBadge(Node& parent, Vec2 position) {
    return parent.AddChild("Badge", position).Add<Badge>();
}

} // namespace zolvane
