/*
 * Builds the widgets of the popup once and rearranges them for each form. Show switches parts on
 * or off and derives one downward shift from the picture's height, which it applies to the offers,
 * the continue button and the pack, and adds to the panel's height. The content hangs from the top
 * edge and the restart button stands on the bottom one, so a taller panel carries that button down
 * by itself.
 */
#include "gameplay/nomoves/NoMovesLayout.h"

#include "engine/scene/CanvasGroup.h"
#include "framework/look/Pictures.h"

#include <algorithm>

namespace zolvane {

namespace {

constexpr Vec2 kNoMovesSize{880, 1330};
constexpr Vec2 kContentFromTop{0, -475};

// In the content.
constexpr float kPictureTop = 355;
constexpr Vec2 kDescriptionPosition{0, -190};
constexpr Vec2 kDescriptionSize{710, 240};
constexpr Vec2 kOfferPosition{0, -445};
constexpr Vec2 kOfferAbovePackPosition{0, -175};
constexpr Vec2 kShufflesPackPosition{0, -405};
/// What the panel loses when it offers nothing.
constexpr float kOfferRoom = 200;
/// The least space between the picture and the button under it.
constexpr float kPictureGap = 40;

constexpr Vec2 kRestartFromBottom{0, 196};

// The holder carries the position and the pill sits at its origin, so Show can move and hide an
// offer without touching the button.
NoMovesLayout::OfferButton AddOffer(Node& content, std::string control, PillOptions options) {
    Node& holder = content.AddChild("Offer", kOfferPosition);
    options.size = kLargePillSize;
    // The power-up has a sound of its own.
    options.sound.clear();
    return {holder, AddPillButton(holder, std::move(control), {}, options)};
}

// None has no entry, so a form without an offer hides all the holders.
std::map<NoMovesOffer, NoMovesLayout::OfferButton> AddOffers(Node& content) {
    return {
        {NoMovesOffer::Shuffle,
         AddOffer(content, "shuffle", {.text = "no_moves_shuffle", .glyph = "icon_shuffle_plain"})},
        {NoMovesOffer::ShuffleRemoveIce,
         AddOffer(content, "shuffle", {.text = "no_moves_shuffle_ice", .glyph = "icon_shuffle_plain"})},
        {NoMovesOffer::Wand, AddOffer(content, "bomb", {.text = "no_moves_wand", .icon = CommonSprite("icon_bomb")})},
    };
}

/// How far a picture too tall for the room above the way on pushes the way on, the pack and the restart button down.
/// Over the pack the room is that of the small picture, which the large one overflows.
float DropUnderPicture(const NoMovesForm& form) {
    // In content coordinates, where y grows upwards. Above the pack the offer stands at -175
    // instead of -445, which leaves 270 less for the picture. A picture 410 high ends at 355 - 410
    // = -55.
    const float wayOnTop = (form.sellsShuffles ? kOfferAbovePackPosition : kOfferPosition).y + kLargePillSize.y / 2;
    const float pictureBottom = kPictureTop - form.picture.size.y;
    return std::max(0.0f, wayOnTop + kPictureGap - pictureBottom);
}

} // namespace

NoMovesLayout::NoMovesLayout(Node& stage)
    : iconSmall(LoadSprite("ui/popups", "no_moves")), iconLarge(LoadSprite("ui/popups", "no_moves_large")),
      riverRaceIcon(LoadSprite("ui/race", "picture_adrift")),
      panel(AddPopupPanel(stage, {.size = kNoMovesSize, .close = CloseButton::Custom})),
      canvasGroup(panel.body.Add<CanvasGroup>()),
      content(panel.body.AddChild("Content", kContentFromTop, {}, Anchors::Top())),
      iconView(AddPicture(content, iconSmall, {0, kPictureTop})),
      descriptionView(AddLabel(content, {}, kDescriptionPosition, kDescriptionSize, styles::Body(50))),
      offers(AddOffers(content)),
      continueButton(AddPillButton(content, "next", kOfferPosition, {.text = "continue", .size = kLargePillSize})),
      buyShufflesView(content.AddChild("BuyShuffles", kShufflesPackPosition)),
      restartButton(AddPillButton(panel.body.AddChild("Foot", kRestartFromBottom, {}, Anchors::Bottom()), "restart", {},
                                  {.color = ButtonColor::Vermilion, .glyph = "icon_restart"})) {
    // The pivot at the top centre keeps the top edge at kPictureTop whatever the size, which
    // DropUnderPicture relies on.
    iconView.GetNode().SetPivot({0.5f, 1});
}

void NoMovesLayout::Show(const NoMovesForm& form) const {
    const Vec2 drop{0, -DropUnderPicture(form)};
    panel.title.Say(form.title);
    iconView.sprite = form.picture;
    iconView.GetNode().SetSize(form.picture.size);
    descriptionView.Say(form.description);
    descriptionView.GetNode().SetActive(!form.sellsShuffles);
    buyShufflesView.SetActive(form.sellsShuffles).SetAnchoredPosition(kShufflesPackPosition + drop);
    for (const auto& [offer, view] : offers)
        view.holder.SetActive(offer == form.offer)
            .SetAnchoredPosition((form.sellsShuffles ? kOfferAbovePackPosition : kOfferPosition) + drop);
    continueButton.GetNode().SetActive(form.canContinue).SetAnchoredPosition(kOfferPosition + drop);
    panel.close.GetNode().SetActive(!form.canContinue);
    restartButton.GetLabel().Say(form.restartText);
    // The continue button needs the same room as an offer, so the panel gives it up only when
    // neither shows.
    const float offerRoom = form.offer == NoMovesOffer::None && !form.canContinue ? kOfferRoom : 0;
    // drop.y is zero or negative, so subtracting it makes the panel taller: a drop of 60 gives
    // 1330 + 60 = 1390. With no drop, no offer and no continue button the height is 1130.
    panel.body.SetHeight(kNoMovesSize.y - offerRoom - drop.y);
}

} // namespace zolvane
