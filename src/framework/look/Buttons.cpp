/*
 * Builds the buttons on a shared base that plays a sound on each click and makes its badge on
 * demand. The Add functions create a node and attach the button to it. A pill repaints itself when
 * its color or interactable state changes, and LateUpdate lays out its icon and text. A round
 * button is painted once, then only greyed and restored.
 */
#include "framework/look/Buttons.h"

#include "framework/look/Pictures.h"
#include "framework/ui/BackKey.h"

#include <fmt/core.h>

#include <array>

namespace zolvane {
namespace {

/// The margin of every button's sprite that holds its shadow.
constexpr float kShadowMargin = 28;

struct Paint {
    std::string_view name;
    Color glyph;
    /// None for dark text, which needs no rim.
    std::optional<Color> outline;
};

// PaintOf uses the color's numeric value as the index, so the order here must match the
// enumerators. A value past the end throws.
constexpr std::array<Paint, 4> kPaints{{{"jade", palette::kCream, palette::kJadeShade},
                                        {"ivory", palette::kInk, {}},
                                        {"amber", palette::kCream, palette::kAmberShade},
                                        {"vermilion", palette::kCream, palette::kVermilionShade}}};
constexpr Paint kDisabledPaint{"disabled", palette::kCream, palette::kDisabledShade};

const Paint& PaintOf(ButtonColor color) {
    return kPaints.at(static_cast<std::size_t>(color));
}

// A pill's contents, as shares of its height.
constexpr float kTextShare = 0.44f;
constexpr float kTextBoxShare = 0.74f;
constexpr float kIconShare = 0.62f;
constexpr float kIconGapShare = 0.1f;
constexpr float kEndShare = 0.36f;
/// The lip takes the bottom of the body, so the middle of the face lies a little higher.
constexpr float kRiseShare = 0.03f;

// A round button's, as shares of its diameter.
constexpr float kRoundGlyphShare = 0.7f;
constexpr float kRoundIconShare = 0.74f;
/// Fingers are wider than the corner buttons.
constexpr float kRoundReach = 16;
constexpr float kGreyedIconAlpha = 0.55f;

/// A plate whose ends and shadow are scaled with the body's height.
Image& AddPlate(Node& face, float scale) {
    Image& plate = AddBacking(face, {}, kShadowMargin * scale);
    plate.borderScale = scale;
    return plate;
}

// The height at which a pill's plate has scale 1.
float NaturalHeight(bool isSmall) {
    return isSmall ? kSmallPillSize.y : kPillSize.y;
}

} // namespace

GameButton::GameButton(Node& node, std::string control, std::string sound) : Button(node, std::move(control)) {
    OnClick.Subscribe(*this, [sound = std::move(sound)] { PlaySound(sound); });
}

Badge& GameButton::GetBadge() {
    // Made on the first call and returned from then on. The offset is read only at that moment, so
    // changing it later does not move the badge.
    if (!_badge) {
        _badge = &AddBadge(Face(), {});
        _badge->GetNode().SetAnchors(Anchors::TopRight()).SetAnchoredPosition(_badgeOffset);
    }
    return *_badge;
}

GameButton& AddButton(Node& parent, std::string control, Vec2 position, Vec2 size, std::string sound) {
    // The control names both the node and the button, so it is not moved into either call.
    return parent.AddChild(control, position, size).Add<GameButton>(control, std::move(sound));
}

// The nearer natural height decides between small and large, and the midpoint counts as large.
// Were those heights 100 and 140, a pill of 119 would be small with scale 1.19. The plate's
// initializer reads _isSmall, which must therefore be declared before it.
PillButton::PillButton(Node& node, std::string control, const PillOptions& options)
    : GameButton(node, std::move(control), options.sound), _color(options.color), _tintsIcon(!options.icon),
      _isSmall(options.size.y < (kSmallPillSize.y + kPillSize.y) / 2),
      _plate(AddPlate(Face(), options.size.y / NaturalHeight(_isSmall))),
      _label(AddLabel(Face(), options.text, {}, {}, {})) {
    // A ready icon wins over a glyph name, and keeps its own colors because only glyphs are
    // tinted. With neither, the pointer stays null, which Repaint and LateUpdate check for.
    if (options.icon || !options.glyph.empty())
        _icon = &AddIcon(Face(), options.icon ? options.icon : CommonSprite(options.glyph), {},
                         options.size.y * kIconShare);
    _badgeOffset = {-30, -10};
    OnInteractableChanged.Subscribe(this, &PillButton::Repaint);
    // The subscription covers later changes only, so the first paint is asked for here.
    Repaint();
}

void PillButton::SetColor(ButtonColor color) {
    _color = color;
    Repaint();
}

void PillButton::Repaint() {
    // The disabled paint leaves _color untouched, so the pill gets its color back when it is
    // enabled again.
    const Paint& paint = IsInteractable() ? PaintOf(_color) : kDisabledPaint;
    _plate.sprite = CommonSprite(fmt::format("button_{}{}", paint.name, _isSmall ? "_small" : ""));
    TextStyle style = styles::Title(GetNode().Size().y * kTextShare);
    style.color = paint.glyph;
    style.outline = paint.outline;
    _label.SetStyle(style);
    if (_icon && _tintsIcon)
        _icon->color = paint.glyph;
}

// The icon and the text are centred as one, and the text's width changes with the language.
void PillButton::LateUpdate() {
    // For a pill 300 by 100 with a visible icon, the icon's room is 72 and the label is 156 wide,
    // centred at 36. A text 100 wide puts the icon at -55. The icon then spans -86 to -24 and the
    // text -14 to 86, which is centred as a whole.
    const Vec2 size = GetNode().Size();
    const float iconRoom = _icon && _icon->GetNode().IsActive() ? size.y * (kIconShare + kIconGapShare) : 0;
    const float rise = size.y * kRiseShare;
    _label.GetNode()
        .SetSize({size.x - 2 * size.y * kEndShare - iconRoom, size.y * kTextBoxShare})
        .SetAnchoredPosition({iconRoom / 2, rise});
    if (_icon) {
        const float textWidth = _label.Bounds().Size().x;
        // An icon without text goes to the middle.
        _icon->GetNode().SetAnchoredPosition({textWidth > 0 ? -(textWidth + size.y * kIconGapShare) / 2 : 0, rise});
    }
}

PillButton& AddPillButton(Node& parent, std::string control, Vec2 position, const PillOptions& options) {
    return parent.AddChild(control, position, options.size).Add<PillButton>(control, options);
}

// Here a glyph name wins over a ready icon, the other way round than in a pill. The glyph takes
// its color from the paint, while the icon keeps its own and is drawn slightly larger.
RoundButton::RoundButton(Node& node, std::string control, const RoundOptions& options)
    : GameButton(node, std::move(control), options.sound),
      _plate(AddPlate(Face(), options.diameter / kRoundButtonDiameter)),
      _icon(options.glyph.empty() ? AddIcon(Face(), options.icon, {0, 1}, options.diameter * kRoundIconShare)
                                  : AddGlyph(Face(), options.glyph, {0, 1}, options.diameter * kRoundGlyphShare,
                                             PaintOf(options.color).glyph)) {
    _plate.sprite = CommonSprite(fmt::format("round_{}", PaintOf(options.color).name));
    reach = kRoundReach;
    OnInteractableChanged.Subscribe(*this, [this](bool interactable) { SetGreyed(!interactable); });
}

// The plate keeps its sprite, unlike a pill's, and is faded instead. Restoring sets the icon's
// alpha to 1, whatever it was before.
void RoundButton::SetGreyed(bool greyed) {
    SetFaded(_plate, greyed);
    _icon.grayscale = greyed;
    _icon.color.a = greyed ? kGreyedIconAlpha : 1;
}

RoundButton& AddRoundButton(Node& parent, std::string control, Vec2 position, const RoundOptions& options) {
    return parent.AddChild(control, position, Vec2(options.diameter)).Add<RoundButton>(control, options);
}

RoundButton& AddBackButton(Node& stage) {
    return AddRoundButton(stage, kCloseControl, kTopLeftButton, {.glyph = "icon_back"});
}

} // namespace zolvane
