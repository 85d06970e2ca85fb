/*
 * Builds the starter pack's popup and its entry on the home screen. Both count down on the same
 * timer through one shared helper. The popup's widgets are created without their final content and
 * handed to the behaviour, which fills in price, rewards and the offer without ads. The entry
 * opens the popup through the handler, not by activating its state directly.
 */
#include "shell/starterpack/StarterPackScreens.h"

#include "engine/ui/StackLayout.h"
#include "framework/localization/LocalizationExtensions.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/PopIn.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "shell/home/HomeScreen.h"
#include "shell/purchases/OfferArt.h"
#include "shell/starterpack/StarterPackHandler.h"
#include "shell/starterpack/UIView_StarterPackReward.h"

namespace zolvane {

namespace {

// The behaviour fills as many cards as there are rewards and hides the rest, so a fifth reward
// would not be shown.
constexpr int kStarterRewardViews = 4;

void ShowTimeLeft(Label& label, TimerWithOffsetVariable& timer, LocalizationSystem& localization) {
    // Captures references, so the timer and the localization must last as long as the
    // subscription, which is made in the label's name.
    const auto refresh = [&label, &timer, &localization] {
        const std::chrono::seconds left = timer.GetRemainingTime();
        // A formatted time is finished text and is shown as it is, while "expired" is a key to be
        // looked up.
        label.Say(left > 0s ? Wording::Verbatim(LocalizationExtensions::GetLocalizedTime(localization, 2, left))
                            : Wording("expired"));
    };
    timer.OnUpdate.Subscribe(label, refresh);
    // Without this first call the label would have no time to show until the next update.
    refresh();
}

std::vector<UIView_StarterPackReward*> AddStarterRewards(Node& parent, Vec2 position) {
    constexpr Vec2 kCardSize{165, 230};
    // Four cards of 165 and three gaps of 20 make 660 + 60 = 720, exactly the width of the row.
    // Another card or a wider gap needs a wider row.
    Node& row = parent.AddChild("Rewards", position, {720, kCardSize.y});
    row.Add<StackLayout>(StackOptions{.axis = Axis::Horizontal, .spacing = 20});
    std::vector<UIView_StarterPackReward*> views;
    for (int i = 0; i < kStarterRewardViews; ++i) {
        Node& card = AddPanel(row, PanelLook::Card, {}, kCardSize);
        card.Add<PopIn>();
        Image& icon = AddPicture(card, CommonSprite("icon_gift"), {0, 36});
        Label& count = AddLabel(card, {}, {0, -64}, {140, 80}, styles::OneLine(styles::Body(64)));
        views.push_back(&card.Add<UIView_StarterPackReward>(icon, count));
    }
    return views;
}

} // namespace

void BuildStarterPackPopup(Node& canvas, UIStatePopup& state, const UIBehaviour_StarterPack::References& references,
                           TimerWithOffsetVariable& timer, LocalizationSystem& localization) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "starter_pack", .size = {880, 1400}});
    AddPicture(popup.body, OfferSprite("starter_pack"), {0, 375});
    AddParticles(popup.body, {0, 395}, Twinkles({440, 280}));
    ShowTimeLeft(AddTag(popup.body, {0, 180}, {.glyph = "icon_clock", .height = 72}).GetLabel(), timer, localization);

    // Shared by the panel and the text that replaces it, since the behaviour shows just one of the
    // two.
    constexpr Vec2 kNoAdsPosition{0, -260};
    constexpr Vec2 kNoAdsSize{720, 170};
    Node& noAds = AddPanel(popup.body, PanelLook::SelectedCard, kNoAdsPosition, kNoAdsSize);
    noAds.Add<PopIn>();
    AddPicture(noAds, CommonSprite("icon_no_ads"), {-262, 2});

    // The duration label is a child of the panel and is hidden with it. The replacement text hangs
    // on the popup's body instead, so it can show while the panel is off. The buy button gets no
    // text here because the behaviour puts the price on it.
    const UIBehaviour_StarterPack::Parts parts{
        .rewardViews = AddStarterRewards(popup.body, {0, -20}),
        .noAdsDisabledView = AddLabel(popup.body, {}, kNoAdsPosition, kNoAdsSize, styles::Caption(44)),
        .noAdsEnabledView = noAds,
        .noAdsDurationView = AddLabel(noAds, {}, {70, 2}, {510, 140}, styles::Body(52)),
        .buyButton = AddPillButton(popup.body, kNextControl, {0, -495},
                                   {.color = ButtonColor::Amber, .size = kLargePillSize, .glyph = "icon_cart"}),
    };
    popup.Finish<UIBehaviour_StarterPack>(parts, references);
}

void AddStarterPackEntry(HomeScreen& home, const UIButton_StarterPack::References& references,
                         LocalizationSystem& localization) {
    EntryButton& button =
        home.AddEntry(HomeEntry::StarterPack, "starter_pack", OfferSprite("icon_starter_pack"), "starter_pack");
    // Captures the handler itself rather than the references struct, which may be gone by the time
    // of a tap. The overload with only a placement forces the showing, so a tap ignores the
    // cooldown and is not counted, but an expired or unavailable offer still does not open.
    button.OnClick.Subscribe(button,
                             [&handler = references.starterPackHandler] { handler.TryShowPopup("home_button"); });
    button.Timer().SetActive(true);
    ShowTimeLeft(button.TimerLabel(), references.timerVariable, localization);
    button.GetNode().Add<UIButton_StarterPack>(references);
}

} // namespace zolvane
