/*
 * Assembles the ad-removal offer, the confirmation, the home screen entry and a pair of debug
 * buttons, and connects them to `NoAdsHandler`. The builders place the nodes and subscribe
 * handlers; what changes at run time is left to the attached components and to callbacks that ask
 * the handler again. The entry leads to one popup or the other, and the confirmation can lead on
 * to the offer.
 */
#include "shell/noads/NoAdsScreens.h"

#include "engine/ui/StackLayout.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/PopIn.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"
#include "shell/home/HomeScreen.h"
#include "shell/noads/UIBehaviour_AdsRemove.h"
#include "shell/noads/UIButton_NoAds.h"
#include "shell/purchases/OfferArt.h"
#include "shell/purchases/UI_IAPNoAds_Zolvane.h"

namespace zolvane {

void BuildRemoveAdsPopup(Node& canvas, UIStatePopup& state, NoAdsHandler& handler, const NoAdsPacks& packs,
                         const IngameLoadingEvents& loading) {
    // No title is given, and the description below is empty too: `UIBehaviour_AdsRemove` fills in
    // both as the popup opens, depending on whether a period has just ended.
    PopupFrame popup = AddPopup(canvas, state, {.size = {880, 1440}});
    AddPicture(popup.body, OfferSprite("remove_ads"), {0, 395});
    Node& flare = AddParticles(popup.body, {0, 405}, Twinkles({520, 300})).GetNode();
    Label& description = AddLabel(popup.body, {}, {0, 85}, {710, 200}, styles::Body(46));

    Node& list = popup.body.AddChild("Packs", {0, -325}, {kPackCardSize.x, 570});
    list.Add<StackLayout>(StackOptions{.spacing = 24});
    // One name serves twice: "no_ads_short" is the sprite, and with "buy_" in front the name of
    // the card. The position stays empty because the stack layout arranges the cards.
    const auto sell = [&](IAP_PackWithNoAdsConfigurable& pack, const std::string& name, bool isFeatured) {
        const PackCard card = AddPackCard(list, "buy_" + name, {}, OfferSprite(name), isFeatured);
        card.node.Add<PopIn>();
        // A grant of days leaves the timer's events blocked. The purchase event lifts that and
        // refreshes the countdown.
        card.node.Add<UI_IAPNoAds_Zolvane>(card, pack, handler, state.GetSystem(), loading)
            .OnPurchasedEvent.Subscribe(&handler, &NoAdsHandler::ReloadTimerView);
    };
    sell(packs.shortPeriod, "no_ads_short", false);
    sell(packs.longPeriod, "no_ads_long", false);
    sell(packs.forever, "no_ads_forever", true);

    popup.Finish<UIBehaviour_AdsRemove>(UIBehaviour_AdsRemove::Parts{popup.title, description, flare}, handler);
}

void BuildAdsRemovedPopup(Node& canvas, UIStatePopup& state, UIStatePopup& removeAdsState,
                          const UIView_NoAdsTimer::References& timer) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "ads_removed", .size = {880, 1160}});
    AddPicture(popup.body, OfferSprite("ads_removed"), {0, 255});
    AddParticles(popup.body, {0, 265}, FallingPetals({620, 320}));
    AddLabel(popup.body, "ads_removed_description", {0, -55}, {710, 200}, styles::Body(46));
    Tag& remaining = AddTag(popup.body, {0, -220}, {.glyph = "icon_clock", .height = 88, .maxWidth = 600});
    remaining.GetNode().Add<UIView_NoAdsTimer>(remaining.GetLabel(), timer);

    // Two buttons of this width and the gap of 28 take up 708.
    constexpr Vec2 kButtonSize{340, kPillSize.y};
    Node& buttons = popup.body.AddChild("Buttons", {0, -400}, kPillSize);
    buttons.Add<StackLayout>(StackOptions{.axis = Axis::Horizontal, .spacing = 28});
    PillButton& extend = AddPillButton(buttons, "extend", {},
                                       {.text = "no_ads_extend", .color = ButtonColor::Ivory, .size = kButtonSize});
    // The state is captured by reference, so it must outlive the button.
    extend.OnClick.Subscribe(extend, [&removeAdsState] { removeAdsState.Activate(); });
    AddPillButton(buttons, kNextControl, {}, {.text = "ok", .size = kButtonSize})
        .OnClick.Subscribe(&state.GetSystem(), &UISystem::OnBack);

    // Decided at each opening, because the offer can be switched off and ads removed for good
    // after this popup is built. In either case there is nothing to extend. The capture binds the
    // handler itself, not the `timer` argument.
    popup.Finish().onOpen.Subscribe(extend, [&extend, &handler = timer.noAdsHandler] {
        extend.GetNode().SetActive(handler.RemoveAdsEnabled() && !handler.HasNoAdsForever());
    });
}

void AddNoAdsEntry(HomeScreen& home, NoAdsHandler& handler, SimpleEvent& onNoAdsStateChanged,
                   const IntVariable& playerLevel, const UIView_NoAdsTimer::References& timer) {
    EntryButton& button = home.AddEntry(HomeEntry::NoAds, "no_ads", CommonSprite("icon_no_ads"), "no_ads");
    // The handler picks the popup at the moment of the tap: the confirmation while ads are off,
    // otherwise the offer if the player's level allows it.
    button.OnClick.Subscribe(&handler, &NoAdsHandler::TryToShowAdsStatePopup);
    button.Timer().Add<UIView_NoAdsTimer>(button.TimerLabel(), timer);
    // The timer node has two roles: it carries the countdown, and it is the view for the state
    // without ads.
    button.GetNode().Add<UIButton_NoAds>(UIButton_NoAds::References{
        .adsEnabledStateView = AddParticles(button.Face(), {}, Twinkles({120, 120}, 0.7f)).GetNode(),
        .adsDisabledStateView = button.Timer(),
        .noAdsHandler = handler,
        .onNoAdsStateChangedEvent = onNoAdsStateChanged,
        .playerLevelVariable = playerLevel,
    });
}

Node& AddNoAdsDebugButtons(Node& parent, Vec2 position, NoAdsHandler& handler) {
    Node& row = parent.AddChild("NoAdsDebug", position, {720, kSmallPillSize.y});
    // Takes a member function, so both buttons share the same construction and differ in name,
    // place, text and action.
    const auto add = [&](const char* control, float x, const char* text, void (NoAdsHandler::*action)()) {
        AddPillButton(row, control, {x, 0}, {.text = Wording::Verbatim(text), .size = kSmallPillSize})
            .OnClick.Subscribe(&handler, action);
    };
    // With less than a day left, this moves the end into the past and the period expires at once.
    add("no_ads_remove_day", -190, "No ads -1 day", &NoAdsHandler::DebugRemove1Day);
    add("no_ads_add_day", 190, "No ads +1 day", &NoAdsHandler::DebugAdd1Day);
    return row;
}

} // namespace zolvane
