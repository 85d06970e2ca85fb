/*
 * Shows one reward entry as an icon with an amount, and animates the amount being multiplied.
 * `Show` must come before `AnimateMultiplied`, as it stores the plain amount that the
 * multiplication starts from. `Show` also resets the scales and the badge that an earlier
 * `AnimateMultiplied` left changed, so a view can be reused. `AddRewardItem` builds the nodes and
 * attaches the view to them.
 */
#include "shell/rewards/UIView_RewardItem.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "framework/look/Label.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/TextStyles.h"
#include "shell/helpers/UI_Rotate.h"
#include "shell/rewards/RewardsHandler.h"

#include <fmt/format.h>

namespace zolvane {

namespace {
constexpr Seconds kItemSwellDuration = 300ms;
/// How long the multiplier is on show before it takes effect, and how long it then takes to float away.
constexpr Seconds kMultiplierStay = 700ms;
constexpr float kMultiplierRise = 120;
} // namespace

// The badge's place is remembered here, before any animation has moved it, so that each one can
// start from the same spot.
UIView_RewardItem::UIView_RewardItem(Node& node, Parts parts, std::string context)
    : Component(node), _parts(std::move(parts)), _context(std::move(context)),
      _multiplierStartPosition(_parts.multiplierView.GetNode().AnchoredPosition()) {}

void UIView_RewardItem::OnEnable() {
    _cachedStartPosition = GetNode().LocalPosition();
}

void UIView_RewardItem::Show(const Sprite& icon, int amount) {
    _amount = amount;
    // Activated before the particles are played, since they belong to this node. It also triggers
    // `OnEnable`, so the view must already be in its place.
    GetNode().SetActive(true);
    for (ParticleEmitter* particles : _parts.particles)
        particles->Play();
    _parts.iconView.sprite = icon;
    _parts.iconView.SetNativeSize().GetNode().SetLocalScale(1);
    _parts.amountView.GetNode().SetLocalScale(1);
    _parts.multiplierView.color.a = 0;
    ShowAmount(amount);
}

void UIView_RewardItem::Hide() {
    // Stopped here as well: switching the node off reaches its particles only while the screen is open.
    for (ParticleEmitter* particles : _parts.particles)
        particles->Stop();
    GetNode().SetActive(false);
}

// With an amount of 5 and a multiplier of 3, the `x3` badge fades in over 300 ms. At 700 ms the
// icon and amount swell and the text turns from `+5` to `+15`, while the badge floats off until
// 1400 ms. The icon and amount stay enlarged until the next `Show`.
void UIView_RewardItem::AnimateMultiplied(int multiplier) {
    Text& badge = _parts.multiplierView;
    badge.SetText(fmt::format("x{0}", multiplier));
    Node& badgeNode = badge.GetNode().SetAnchoredPosition(_multiplierStartPosition).SetLocalScale(1.2f);
    Tween::Scale(badgeNode, 1, kItemSwellDuration);
    Tween::Fade(badge, 1, kItemSwellDuration);

    Tween::Scale(_parts.iconView.GetNode(), 1.4f, kItemSwellDuration).SetDelay(kMultiplierStay);
    // The new amount is set as the delayed tween starts, so it changes with the swell and not when
    // the badge appears. `_amount` itself stays unmultiplied.
    Tween::Scale(_parts.amountView.GetNode(), 1.5f, kItemSwellDuration)
        .SetDelay(kMultiplierStay)
        .OnStart([this, multiplier] { ShowAmount(MultipliedAmount(_amount, multiplier)); });
    Tween::Fade(badge, 0, kMultiplierStay).SetDelay(kMultiplierStay);
    Tween::AnchoredMoveY(badgeNode, _multiplierStartPosition.y + kMultiplierRise, kMultiplierStay)
        .SetDelay(kMultiplierStay);
}

void UIView_RewardItem::ResetPosition() {
    GetNode().SetLocalPosition(_cachedStartPosition);
}

void UIView_RewardItem::ShowAmount(int amount) {
    // The pattern is known only at run time, hence `fmt::runtime`; a malformed one throws
    // `fmt::format_error`.
    _parts.amountView.SetText(fmt::format(fmt::runtime(_context), amount));
}

UIView_RewardItem& AddRewardItem(Node& parent, Vec2 position) {
    Node& item = parent.AddChild("RewardItem", position);
    AddPicture(item, LoadSprite("ui/rewards", "reward_plate")).GetNode().Add<UI_Rotate>(-8.0f);
    // The 1.6 sits on the parent node, because `Show` and the swell set the scale of the picture's
    // own node: at 1.4 the icon appears at 2.24.
    Image& icon = AddPicture(item.AddChild("Icon", {0, 8}).SetLocalScale(1.6f), CommonSprite("icon_gift"));
    ParticleEmitter& burst = AddParticles(item, {}, SparkleBurst(300, 16));
    AddParticles(item, {}, Twinkles({340, 340}, 3));
    Label& amount = AddLabel(item, {}, {0, -168}, {260, 130}, styles::Title(104, palette::kVermilionShade));
    TextStyle golden = styles::Title(110, palette::kAmberShade);
    golden.color = palette::kHalo;
    Label& multiplier = AddLabel(item, {}, {110, 150}, {200, 140}, golden);
    // Only the burst is handed over, so `Show` and `Hide` control it and not the twinkles.
    return item.Add<UIView_RewardItem>(UIView_RewardItem::Parts{icon, amount, multiplier, {&burst}}, "+{0}");
}

} // namespace zolvane
