/*
 * Builds two popups on a canvas: the special ad offer, and a debug form for the ad history. Each
 * builder lays out the popup, adds the component that acts for it, and only then subscribes that
 * component's methods to the buttons, since they need it to exist. Nothing is returned; afterwards
 * the buttons drive the component.
 */
#include "shell/adoffers/SpecialAdOfferScreens.h"

#include "engine/ui/StackLayout.h"
#include "framework/look/Fields.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "shell/adoffers/UIButton_DebugApplySpecialAdOfferData.h"
#include "shell/purchases/OfferArt.h"
#include "shell/rewards/UIView_RewardItem.h"

namespace zolvane {

namespace {

// Sets both the number of slots and the width of their row.
constexpr int kAdOfferRewardViews = 4;

std::vector<UIBehaviour_SpecialAdOffer::RewardSlot> AddRewardSlots(Node& parent, Vec2 position) {
    constexpr Vec2 kSlotSize{376, 420};
    Node& row = parent.AddChild("Rewards", position, {kSlotSize.x * kAdOfferRewardViews, kSlotSize.y});
    // Slots are laid out at full size and the row is shrunk as a whole: 4 times 376 is 1504, which
    // at 0.54 shows about 812 wide and fits the popup's 920.
    row.SetLocalScale(0.54f).Add<StackLayout>(StackOptions{.axis = Axis::Horizontal});
    std::vector<UIBehaviour_SpecialAdOffer::RewardSlot> slots;
    for (int i = 0; i < kAdOfferRewardViews; ++i) {
        Node& place = row.AddChild("Place", {}, kSlotSize);
        // A slot keeps the place together with the reward view built inside it.
        slots.push_back({place, AddRewardItem(place)});
    }
    return slots;
}

UIButton_DebugApplySpecialAdOfferData::NumberField AddNumberField(Node& parent, std::string control, float y,
                                                                  std::string caption) {
    constexpr float kWidth = 260;
    constexpr float kFrame = 20;
    AddLabel(parent, Wording::Verbatim(std::move(caption)), {-160, y}, {380, kFieldHeight}, styles::Body());
    // Braces evaluate from left to right, so the picture is added first and the text field lies in
    // front of it. The frame is 260 plus 20 wide and so stands out 10 on each side.
    return {AddPicture(parent, CommonSprite("text_field"), {200, y}, {kWidth + kFrame, kFieldHeight + kFrame}),
            AddTextField(parent, std::move(control), {200, y}, kWidth)};
}

} // namespace

void BuildSpecialAdOfferPopup(Node& canvas, UIStatePopup& state,
                              const UIBehaviour_SpecialAdOffer::References& references) {
    PopupFrame popup =
        AddPopup(canvas, state, {.title = "special_offer", .size = {920, 1460}, .close = CloseButton::Custom});
    AddPicture(popup.body, OfferSprite("special_offer"), {0, 405});
    AddLabel(popup.body, "special_offer_description", {0, 125}, {720, 140}, styles::Body(46));
    PillButton& accept = AddPillButton(
        popup.body, kNextControl, {0, -360},
        {.text = "special_offer_accept", .color = ButtonColor::Amber, .size = kLargePillSize, .glyph = "icon_video"});
    PillButton& reject =
        AddPillButton(popup.body, "reject", {0, -550}, {.text = "special_offer_reject", .color = ButtonColor::Ivory});

    // Last, so that the rewards fly out in front of the buttons.
    auto& offer = popup.Finish<UIBehaviour_SpecialAdOffer>(AddRewardSlots(popup.body, {0, -85}), references);
    // The component comes from Finish, so the buttons made earlier can be wired only now.
    accept.OnClick.Subscribe(&offer, &UIBehaviour_SpecialAdOffer::AcceptedButtonClicked);
    reject.OnClick.Subscribe(&offer, &UIBehaviour_SpecialAdOffer::RejectedButtonClicked);
    // The popup asked for a custom close button, so it is wired here. Closing the offer counts as
    // rejecting it.
    popup.close.OnClick.Subscribe(&offer, &UIBehaviour_SpecialAdOffer::RejectedButtonClicked);
}

void BuildAdHistoryDebugPopup(Node& canvas, UIStatePopup& state, DictionaryVariable_LongInt& totalRewardedShownByDay) {
    using DebugButton = UIButton_DebugApplySpecialAdOfferData;
    // The debug texts are given verbatim and need no localization keys.
    PopupFrame popup = AddPopup(
        canvas, state, {.title = Wording::Verbatim("Ad history"), .size = {880, 720}, .close = CloseButton::Custom});
    const DebugButton::NumberField watched = AddNumberField(popup.body, "watched_ads", 150, "Ads watched");
    const DebugButton::NumberField days = AddNumberField(popup.body, "watched_days", 10, "Days");
    PillButton& apply = AddPillButton(popup.body, kNextControl, {0, -180}, {.text = Wording::Verbatim("Apply")});
    // The component sits on the Apply button's node and gets both number fields, the popup's
    // system and the daily totals. The popup itself has no component, so Finish is called without
    // a type.
    auto& button = apply.GetNode().Add<DebugButton>(watched, days, state.GetSystem(), totalRewardedShownByDay);
    apply.OnClick.Subscribe(&button, &DebugButton::OnButtonClick);
    popup.close.OnClick.Subscribe(&button, &DebugButton::OnCloseButtonClicked);
    popup.Finish();
}

} // namespace zolvane
