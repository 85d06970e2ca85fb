/*
 * Decides whether an interstitial may be shown, and shows it or reports why not. AttemptShow runs
 * the checks in Check and then either starts Show or refuses. Show notes the time of each ad,
 * which CheckPacing reads at later attempts.
 */
#include "framework/ads/QM_InterstitialAdsHandler.h"

#include "engine/core/Waits.h"
#include "framework/analytics/AnalyticsCommands.h"
#include "framework/bus/Facade.h"
#include "framework/util/StringExtensions.h"

namespace zolvane {

namespace {

constexpr std::string_view kInterstitialFormat = "interstitial";

} // namespace

// An empty result means that the checks passed, not that an ad appeared: Show looks again after
// the wait and may go straight to onClose. A refusal runs onClose at once, so the caller can go on
// from there in either case.
std::string QM_InterstitialAdsHandler::AttemptShow(const std::string& placement, Action onClose,
                                                   const InterstitialOptions& options) {
    std::string refusal = Check(placement, options.forceAd);
    if (refusal.empty()) {
        Run(options.onAdWillBeShown);
        Show(placement, std::move(onClose), options.waitDuration);
    } else {
        ReportRefused(kInterstitialFormat, placement, refusal);
        Run(onClose);
    }
    return refusal;
}

std::string QM_InterstitialAdsHandler::Check(const std::string& placement, bool forceAd) {
    if (std::string refusal = CheckService(); !refusal.empty())
        return refusal;
    // Stands before the forced paths, so neither gets past it. The reason also covers ads_disabled
    // and the added conditions, not just a purchase.
    if (_config.NoAdsApply())
        return Violation("NO_ADS_PURCHASED");

    if (!TryForceImpression() && !forceAd) {
        const bool isAdBreak = placement == kAdBreak;
        // An ad break is exempt from the level and pacing limits, but not from the additional
        // conditions.
        if (!isAdBreak && _config.currentLevel.Value() < _config.data->interstitial_start)
            return Violation("INTERSTITIAL_START");
        if (std::string refusal = CheckAdditionalConditions(); !refusal.empty())
            return refusal;
        if (std::string refusal = CheckPacing(); !isAdBreak && !refusal.empty())
            return refusal;
    }
    return _network.IsLoaded(AdFormat::Interstitial) ? std::string() : std::string(kNotLoaded);
}

bool QM_InterstitialAdsHandler::TryForceImpression() {
    // With a limit of 3, counts of 0, 1 and 2 pass and 3 does not; a limit of 0 forces none.
    if (!_network.IsLoaded(AdFormat::Interstitial) || !_network.IsBestInterstitialHighCpm() ||
        _config.currentLevel.Value() < _config.data->ad_high_cpm_start ||
        _forcedImpressions.Value() >= _config.data->ad_high_cpm_force_impressions)
        return false;
    _forcedImpressions.SetValue(_forcedImpressions.Value() + 1);
    return true;
}

std::string QM_InterstitialAdsHandler::CheckAdditionalConditions() const {
    // The first condition that fails gives the reason: one named "shop" yields a reason ending in
    // "_SHOP".
    for (const auto& [name, condition] : _config.additionalInterstitialConditions)
        if (!condition->IsValid())
            return Violation("ADDITIONAL_INTERSTITIAL_CONDITION") + (name.empty() ? "" : "_") +
                   StringExtensions::ToUpper(name);
    return {};
}

std::string QM_InterstitialAdsHandler::CheckPacing() const {
    const AdSystemConfig& data = _config.data.Value();
    // An empty time, for an ad not shown yet, is never recent. With a limit of 30 s, an ad at 100
    // s blocks until 130 s, when 30 < 30 fails.
    const auto isWithin = [now = GetTimeline().Time()](std::optional<Elapsed> since, double seconds) {
        return since && now - *since < Elapsed(seconds);
    };
    Facade& bus = Facade::Instance();

    if (isWithin(_lastInterstitial, data.min_time_between_ads))
        return Violation("RECENTLY_WATCHED");
    if (isWithin(_lastAdBreak, data.ad_break_postad_exclusion_time))
        return Violation("RECENTLY_WATCHED_AD_BREAK");
    if (bus.Execute(AnalyticsCommands::GetSessionCount) < data.interstitial_session_start)
        return Violation("NOT_ENOUGH_USER_SESSIONS");
    if (bus.Execute(AnalyticsCommands::GetTimeSpent) < Elapsed(data.interstitial_time_start))
        return Violation("NOT_ENOUGH_TIME_SPENT");
    return {};
}

// Takes its arguments by value, as references could dangle once the coroutine has been suspended.
Task<> QM_InterstitialAdsHandler::Show(std::string placement, Action onClose, Seconds waitDuration) {
    if (waitDuration > 0s)
        co_await Delay(waitDuration);
    // Another ad may have taken the screen meanwhile.
    if (!_network.IsLoaded(AdFormat::Interstitial)) {
        Run(onClose);
        co_return;
    }
    (placement == kAdBreak ? _lastAdBreak : _lastInterstitial) = GetTimeline().Time();
    // The time has been noted before the ad goes up, so the pacing counts from its showing and not
    // from its close.
    ReportShown(kInterstitialFormat, placement);
    // Whether the ad was watched to its end makes no difference here.
    _network.ShowFullScreen(AdFormat::Interstitial, [onClose](bool) { Run(onClose); });
}

} // namespace zolvane
