#pragma once

#include "engine/core/Task.h"
#include "framework/ads/AdsHandler.h"

namespace zolvane {

struct InterstitialOptions {
    /// Runs once every check has passed, before the wait.
    std::function<void()> onAdWillBeShown;
    Seconds waitDuration{};
    /// Skips the start level, the additional conditions and the pacing.
    bool forceAd = false;
};

class QM_InterstitialAdsHandler : public AdsHandler {
public:
    static constexpr std::string_view kAdBreak = "ad_break";

    QM_InterstitialAdsHandler(const AdsHandler::Parts& parts, IntVariable& forcedImpressions)
        : AdsHandler(parts), _forcedImpressions(forcedImpressions) {}

    /// `onClose` runs when the ad closes, or at once if none is shown. Returns why not; empty if one is.
    std::string AttemptShow(const std::string& placement, Action onClose, const InterstitialOptions& options = {});

private:
    std::string Check(const std::string& placement, bool forceAd);
    bool TryForceImpression();
    std::string CheckAdditionalConditions() const;
    std::string CheckPacing() const;
    Task<> Show(std::string placement, Action onClose, Seconds waitDuration);

    IntVariable& _forcedImpressions;
    /// On the game's timeline, which stands still under an ad. Neither is set before the run's first.
    std::optional<Elapsed> _lastInterstitial;
    std::optional<Elapsed> _lastAdBreak;
};

} // namespace zolvane
