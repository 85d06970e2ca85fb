#pragma once

#include "framework/config/InterstitialPlacementsData.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"

#include <functional>

namespace zolvane {

class AdsSystem;
class AnalyticsHandler;
class InternetReachability;
class UIStateBase;
class UISystem;

/// Spelled as the remote configuration spells them.
enum class LevelInterstitialPlacement { level_start, level_restart, level_restore, level_end, level_quit, level_lost };

/// The game's one way to advertising: when the banner shows, which interstitials are asked for, and what comes of a
/// rewarded ad. Any action may be empty. One may run long after it was handed over, so it must not outlive its objects.
class AdsDisplayHandler : public Owner {
public:
    using Action = std::function<void()>;

    struct References {
        AdsSystem& adsSystem;
        UISystem& uiSystem;
        const InternetReachability& internetReachabilitySystem;
        const AnalyticsHandler& analyticsHandler;
        UIStateBase& noAdsState;
        UIStateBase& noConnectionState;
        const UIStateBase& gameState;
        IntVariable& totalInterstitialsShownVariable;
        DictionaryVariable_LongInt& totalRewardedShownByDayVariable;
        const IntVariable& levelsStartedInSessionVariable;
        const InterstitialPlacementsDataVariable_Configurable& interstitialPlacementsDataConfig;
        SimpleEvent& onSystemsInitializedEvent;
        SimpleEvent& onNoAdsStateChangedEvent;
    };

    explicit AdsDisplayHandler(const References& references);

    /// Today's key in the count of rewarded ads.
    static std::int64_t TodayKey();

    bool IsRewardedAdReady() const;
    bool IsAdsDisabled() const;
    /// In canvas units; 0 for a player who gets no banner.
    float GetBannerHeight(float canvasHeight) const;

    /// `onClose` runs when the ad closes, or at once if none is shown.
    void ShowLevelInterstitial(LevelInterstitialPlacement placement, GameType gameType, Action onClose = {});
    void ShowInterstitial(const std::string& placement, Action onClose = {}, Action onAdWillBeShown = {});
    /// Exactly one of the first three actions runs. After `notLoadedAction`, a popup tells the player why there was
    /// no ad. `earnedAction`, for a flow that must save what the ad has bought before it closes, runs first when an
    /// ad is watched to its end; the reward action runs without it when no ad is needed.
    void ShowRewarded(const std::string& placement, Action rewardAction, Action notRewardAction = {},
                      const Action& notLoadedAction = {}, Action earnedAction = {});

    void UpdateBannerState();
    void ShowBanner();
    void HideBanner();

private:
    void OnSystemsInitialized();
    void OnUiStateChanged() { UpdateBannerState(); }
    void OnNoAdsStateChanged();
    void UpdateBannerStateAfter(Seconds delay);
    void CountRewarded();
    void ExplainMissingAd();

    References _references;
    Owner _pendingBannerShows;
};

} // namespace zolvane
