/*
 * Draws the test ads: a banner, and a full-screen ad with a countdown. Open shows the full-screen
 * ad and holds the game with its sound, ShowCountdown updates it with the seconds left, and Close
 * hides it and lets the game go on. The buttons do not hide the ad themselves; they call the
 * function given to Open, and the ad stays until Close is called. The banner is switched
 * separately and holds nothing.
 */
#include "services/views/TestAdView.h"

#include "framework/look/Buttons.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "framework/look/ProgressBar.h"
#include "framework/ui/BackKey.h"

namespace zolvane {
namespace {

Node& AddBanner(Node& parent) {
    Node& banner = parent.AddChild("Banner", {}, {}, {{0, 0}, {1, TestAdPresenter::kBannerHeightShare}});
    banner.SetActive(false);
    AddDimmer(banner, kWhite).gradient = {.stops = {{0, palette::kDeepJade}, {1, palette::kNight}}};
    banner.AddChild("Rim", {0, -2}, {0, 4}, Anchors::TopEdge()).Add<Image>(Sprite(), palette::kGold);
    AddPicture(banner, CommonSprite("badge_ad"), {-430, 0});
    AddLabel(banner, "test_ad", {0, 26}, {700, 60}, styles::Title(48));
    AddLabel(banner, "test_ad_note", {0, -32}, {740, 50}, styles::OneLine(styles::Body(32, palette::kGold)));
    AddPicture(banner, CommonSprite("badge_ad"), {430, 0});
    return banner;
}

} // namespace

TestAdView::TestAdView(Node& node, Audio& audio, Views views) : Component(node), _audio(audio), _views(views) {
    _views.next.OnClick.Subscribe(this, &TestAdView::RequestClose);
    _views.close.OnClick.Subscribe(this, &TestAdView::RequestClose);
}

void TestAdView::SetBannerVisible(bool visible) {
    _views.banner.SetActive(visible);
}

void TestAdView::Open(AdFormat format, std::function<void()> requestClose) {
    // From here on IsOpen is true, and the timeline and the audio are held.
    _hold.emplace(&_audio);
    _requestClose = std::move(requestClose);
    _isRewarded = format == AdFormat::Rewarded;
    // Lets the next ShowCountdown start the bar afresh.
    _isCounting = false;
    _views.fullScreen.SetActive(true);
}

void TestAdView::ShowCountdown(int secondsLeft, bool canClose) {
    // Only the first call after Open starts the bar, which then fills by itself: with 5 seconds
    // left it runs from 0 to 1 in 5 seconds, and the calls for 4, 3 and so on change just the text
    // and the buttons.
    if (!std::exchange(_isCounting, true)) {
        _views.countdown.SetValue(0);
        _views.countdown.AnimateTo(1, Seconds(secondsLeft)).SetEase(Ease::Linear);
    }
    if (secondsLeft > 0)
        _views.status.Say({_isRewarded ? "test_ad_reward_in" : "test_ad_ends_in", {secondsLeft}});
    else
        _views.status.Say(_isRewarded ? "test_ad_rewarded" : "test_ad_ended");
    // The next button works only at 0, while the close button follows canClose alone, so an ad may
    // be left before its countdown ends.
    _views.next.SetInteractable(secondsLeft == 0);
    _views.close.GetNode().SetActive(canClose);
}

void TestAdView::Close() {
    _views.fullScreen.SetActive(false);
    _requestClose = nullptr;
    // Destroying the hold releases the audio and then the timeline.
    _hold.reset();
}

void TestAdView::RequestClose() {
    // A copy, since closing drops the original.
    if (const auto requestClose = _requestClose)
        requestClose();
}

TestAdView& BuildTestAdView(Node& canvas, Audio& audio) {
    Node& root = canvas.AddChild("TestAds").Stretch();
    Node& banner = AddBanner(root);

    // Added after the banner, so it lies in front of it, and kept inactive until Open.
    Node& fullScreen = root.AddChild("FullScreen").Stretch().SetActive(false);
    AddDimmer(fullScreen, kWhite).gradient = {
        .stops = {{0, palette::kNight}, {0.45f, palette::kWater}, {1, palette::kNight}}};
    Node& stage = AddStage(fullScreen);
    AddRibbon(stage, "test_ad", {0, 760}, 760);
    AddPicture(stage, LoadSprite("ui/popups", "test_ad"), {0, 190});
    AddLabel(stage, "test_ad_note", {0, -320}, {900, 100}, styles::Body(42, palette::kGold));
    // The game's sound is held, so these make none.
    const TestAdView::Views views{
        .banner = banner,
        .fullScreen = fullScreen,
        .status = AddLabel(stage, {}, {0, -500}, {900, 90}, styles::Title(56)),
        .countdown = AddProgressBar(stage, {0, -600}, {700, 52}, BarColor::Amber),
        .next = AddPillButton(stage, kNextControl, {0, -790}, {.text = "continue", .sound = ""}),
        .close = AddRoundButton(stage, kCloseControl, kTopRightButton,
                                {.glyph = "icon_close", .color = ButtonColor::Vermilion, .sound = ""}),
    };
    return root.Add<TestAdView>(audio, views);
}

} // namespace zolvane
