#include "gameplay/nomoves/NoMovesLayout.h"

#include "engine/scene/CanvasGroup.h"
#include "framework/look/Pictures.h"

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

constexpr Vec2 kRestartFromBottom{0, 196};

NoMovesLayout::OfferButton AddOffer(Node& content, std::string control, PillOptions options) {
    Node& holder = content.AddChild("Offer", kOfferPosition);
    options.size = kLargePillSize;
    // The power-up has a sound of its own.
    options.sound.clear();
    return {holder, AddPillButton(holder, std::move(control), {}, options)};
}

std::map<NoMovesOffer, NoMovesLayout::OfferButton> AddOffers(Node& content) {
    return {
        {NoMovesOffer::Shuffle,
         AddOffer(content, "shuffle", {.text = "no_moves_shuffle", .glyph = "icon_shuffle_plain"})},
        {NoMovesOffer::ShuffleRemoveIce,
         AddOffer(content, "shuffle", {.text = "no_moves_shuffle_ice", .glyph = "icon_shuffle_plain"})},
        {NoMovesOffer::Wand, AddOffer(content, "bomb", {.text = "no_moves_wand", .icon = CommonSprite("icon_bomb")})},
    };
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
    iconView.GetNode().SetPivot({0.5f, 1});
}

void NoMovesLayout::Show(const NoMovesForm& form) const {
    panel.title.Say(form.title);
    iconView.sprite = form.picture;
    iconView.GetNode().SetSize(form.picture.size);
    descriptionView.Say(form.description);
    descriptionView.GetNode().SetActive(!form.sellsShuffles);
    buyShufflesView.SetActive(form.sellsShuffles);
    for (const auto& [offer, view] : offers)
        view.holder.SetActive(offer == form.offer)
            .SetAnchoredPosition(form.sellsShuffles ? kOfferAbovePackPosition : kOfferPosition);
    continueButton.GetNode().SetActive(form.canContinue);
    panel.close.GetNode().SetActive(!form.canContinue);
    restartButton.GetLabel().Say(form.restartText);
    panel.body.SetHeight(kNoMovesSize.y - (form.offer == NoMovesOffer::None && !form.canContinue ? kOfferRoom : 0));
}

} // namespace zolvane
