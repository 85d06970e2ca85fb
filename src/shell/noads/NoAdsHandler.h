#pragma once

#include "framework/config/NoAdsOffersData.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class IAPSystem;
class NoAdsTimer;
class UIStateBase;

/// Knows whether the player is free of ads, for a time or for good, and when to offer that.
class NoAdsHandler : public Owner {
public:
    /// A grant of this many days removes the ads for good.
    static constexpr int kForeverDays = 9999;

    struct References {
        IAPSystem& iapSystem;
        NoAdsTimer& noAdsTimer;
        /// A period has run, and its end has not been announced yet.
        BoolVariable& hadNoAdsActive;
        const IntVariable& playerLevelVariable;
        const IntVariable& totalInterstitialsShownVariable;
        IntVariable& removeAdsPopupIndexVariable;
        IntVariable& interstitialsAtLastOfferVariable;
        SimpleEvent& onNoAdsStateChanged;
        SimpleEvent& onSystemsInitialized;
        UIStateBase& removeAdsState;
        UIStateBase& adsRemovedState;
        const NoAdsOffersConfigurable& noAdsOffersConfig;
    };

    explicit NoAdsHandler(const References& references);

    /// In the largest unit that divides it: "2 weeks", "1 month", "Forever".
    static std::string GetNoAdsDurationText(int days, bool noAds);

    bool HasTemporarilyNoAdsActive() const;
    bool HasNoAdsForever() const;
    bool HasNoAdsActive() const { return HasTemporarilyNoAdsActive() || HasNoAdsForever(); }
    bool HadNoAdsActive() const { return _references.hadNoAdsActive.Value(); }
    bool RemoveAdsEnabled() const { return _references.noAdsOffersConfig->enabled; }
    bool RemoveAdsUnlocked() const;
    bool RemoveAdsPopupUnlocked() const;

    /// Starts or extends the period. The timer's events stay quiet until `ReloadTimerView`.
    void AddDaysWithNoAds(int days);
    void ReloadTimerView();

    /// The offer that follows every so many interstitials.
    void TryToShowRemoveAdsPopup();
    /// Once after a period has ended. True if that was now, even with the offer disabled and so no popup.
    bool TryToShowAdsExpiredPopup();
    /// The confirmation while the ads are off, else the offer.
    void TryToShowAdsStatePopup();

    void DebugAdd1Day();
    void DebugRemove1Day();

private:
    void Initialize();
    void OnBoughtNoAdsChanged();
    void OfferAndForgetEndedPeriod();

    References _references;
};

} // namespace zolvane
