/*
 * Decides when ads and the banner appear and passes the outcome back through the caller's actions.
 * Interstitials and rewarded ads go to AdsSystem with wrapped callbacks that add the shared
 * counting or a popup explaining a missing ad. The banner follows the UI state: a state change,
 * the banner load and a change of the no-ads state all lead to UpdateBannerState, which shows it
 * after a delay through _pendingBannerShows or hides it.
 */
#include "shell/ads/AdsDisplayHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "framework/ads/AdsSystem.h"
#include "framework/bus/Facade.h"
#include "framework/device/InternetReachability.h"
#include "framework/ui/UISystem.h"
#include "framework/util/DateTimeExtensions.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/analytics/GameTypeKey.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

constexpr Seconds kBannerShowDelay = 0.33s;
constexpr Seconds kDelayAfterBannerLoad = 0.1s;
constexpr Seconds kDelayAfterNoAdsChange = 1s;

std::string_view PlacementName(LevelInterstitialPlacement placement) {
    // Indexed by the enum's value, so the names must stay in the enum's order: level_end is 3 and
    // gives the fourth name.
    constexpr std::string_view kNames[]{"level_start", "level_restart", "level_restore",
                                        "level_end",   "level_quit",    "level_lost"};
    return kNames[static_cast<int>(placement)];
}

// Calling an empty std::function throws, hence the test.
void RunIfGiven(const AdsDisplayHandler::Action& action) {
    if (action)
        action();
}

} // namespace

AdsDisplayHandler::AdsDisplayHandler(const References& references) : _references(references) {
    references.onSystemsInitializedEvent.Subscribe(this, &AdsDisplayHandler::OnSystemsInitialized);
    references.uiSystem.onStateChanged.Subscribe(this, &AdsDisplayHandler::OnUiStateChanged);
    references.onNoAdsStateChangedEvent.Subscribe(this, &AdsDisplayHandler::OnNoAdsStateChanged);
}

// The key is the start of the player's local day, so all ads of one day share an entry.
std::int64_t AdsDisplayHandler::TodayKey() {
    return DateTimeExtensions::ToTimestamp(std::chrono::floor<std::chrono::days>(Clock::Current().LocalNow()));
}

bool AdsDisplayHandler::IsRewardedAdReady() const {
    return _references.adsSystem.Rewarded.IsReady();
}

bool AdsDisplayHandler::IsAdsDisabled() const {
    return _references.adsSystem.Config.data->ads_disabled;
}

float AdsDisplayHandler::GetBannerHeight(float canvasHeight) const {
    const AdsSystem& ads = _references.adsSystem;
    if (ads.Config.currentLevel.Value() < ads.Config.data->banner_start)
        return 0;
    return ads.Banner.GetBannerHeight(canvasHeight);
}

void AdsDisplayHandler::ShowLevelInterstitial(LevelInterstitialPlacement placement, GameType gameType, Action onClose) {
    using enum LevelInterstitialPlacement;
    // A restore is looked up under the entry for level_start, yet the ad is still requested under
    // a name that begins with level_restore.
    const std::string_view listedAs = PlacementName(placement == level_restore ? level_start : placement);
    if (_references.levelsStartedInSessionVariable.Value() >= 1 &&
        _references.interstitialPlacementsDataConfig->HasPlacement(gameType, listedAs))
        ShowInterstitial(fmt::format("{}_{}", PlacementName(placement), KeyOf(gameType)), std::move(onClose));
    else
        RunIfGiven(onClose);
}

void AdsDisplayHandler::ShowInterstitial(const std::string& placement, Action onClose, Action onAdWillBeShown) {
    // The lambda refers to the counter itself and copies the action, as it may run after this
    // function has returned.
    const auto count = [&shown = _references.totalInterstitialsShownVariable, onAdWillBeShown] {
        RunIfGiven(onAdWillBeShown);
        shown.SetValue(shown.Value() + 1);
    };
    _references.adsSystem.Interstitial.AttemptShow(placement, std::move(onClose), {.onAdWillBeShown = count});
}

void AdsDisplayHandler::ShowRewarded(const std::string& placement, Action rewardAction, Action notRewardAction,
                                     const Action& notLoadedAction, Action earnedAction) {
    // With ads disabled the reward comes at once: nothing is counted and earnedAction does not
    // run. Offline, this shortcut is closed and the normal attempt follows.
    if (_references.internetReachabilitySystem.HasInternet() && IsAdsDisabled()) {
        RunIfGiven(rewardAction);
        return;
    }
    const auto onRewarded = [this, rewardAction] {
        // The reward action runs before the count, so it still sees the history without this ad.
        RunIfGiven(rewardAction);
        CountRewarded();
    };
    const auto onNotLoaded = [this, notLoadedAction] {
        RunIfGiven(notLoadedAction);
        ExplainMissingAd();
    };
    _references.adsSystem.Rewarded.AttemptShow(placement, onRewarded, std::move(notRewardAction), onNotLoaded,
                                               std::move(earnedAction));
}

void AdsDisplayHandler::CountRewarded() {
    ++_references.totalRewardedShownByDayVariable.Edit()[TodayKey()];
    _references.totalRewardedShownByDayVariable.ForceSerialize();
    _references.analyticsHandler.SendSummitryMilestone("watch_rewarded");
}

void AdsDisplayHandler::ExplainMissingAd() {
    const bool isOnline = _references.internetReachabilitySystem.HasInternet();
    (isOnline ? _references.noAdsState : _references.noConnectionState).Activate();
}

void AdsDisplayHandler::OnSystemsInitialized() {
    Facade::Instance().AddSubscriber(AdsEvents::BannerLoad, *this,
                                     [this] { UpdateBannerStateAfter(kDelayAfterBannerLoad); },
                                     {.singleUse = true, .history = true});
}

void AdsDisplayHandler::OnNoAdsStateChanged() {
    HideBanner();
    UpdateBannerStateAfter(kDelayAfterNoAdsChange);
}

void AdsDisplayHandler::UpdateBannerStateAfter(Seconds delay) {
    CallDelayed(*this, delay, [this] { UpdateBannerState(); });
}

void AdsDisplayHandler::UpdateBannerState() {
    const UIStateBase* state = _references.uiSystem.CurrentState();
    // There are three cases: the game state gets the banner after 0.33 seconds, a popup leaves it
    // as it is, and any other state, or none, hides it.
    if (state == &_references.gameState)
        CallDelayed(_pendingBannerShows, kBannerShowDelay, [this] { ShowBanner(); });
    else if (!state || !state->IsPopup())
        HideBanner();
}

void AdsDisplayHandler::ShowBanner() {
    _references.adsSystem.Banner.Show();
}

void AdsDisplayHandler::HideBanner() {
    // Pending shows end first, or one started less than 0.33 seconds ago would bring the banner
    // back after the hide. They have an owner of their own, so the delayed updates held by this
    // object are not ended with them.
    _pendingBannerShows.EndActivities();
    _references.adsSystem.Banner.Hide();
}

} // namespace zolvane
