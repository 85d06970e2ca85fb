#pragma once

#include "framework/purchases/PurchaseData.h"
#include "framework/variables/TimerWithOffsetVariable.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AnalyticsHandler;
class IAP_StarterPackConfigurable;
class UIStateBase;

/// Decides whether the starter pack is on offer, and when its popup shows.
///
/// The offer runs for a limited time. That time is renewed until the popup has shown by itself once, so a player cannot
/// miss the offer without having seen it.
class StarterPackHandler : public Owner {
public:
    struct References {
        SimpleEvent& onMainInitHandled;
        const AnalyticsHandler& analyticsHandler;
        const PurchasesDataVariable& purchasesDataVariable;
        const IntVariable& playerLevelVariable;
        TimerWithOffsetVariable& timerVariable;
        IntVariable& totalStarterPacksShownVariable;
        DateTimeVariable& starterPackShownTimeVariable;
        const IAP_StarterPackConfigurable& config;
        UIStateBase& starterPackState;
    };

    explicit StarterPackHandler(const References& references);

    bool IsActive() const;
    bool IsPurchased() const;
    bool IsAvailable() const { return IsActive() && !IsPurchased(); }
    bool IsExpired() const { return _references.timerVariable.Expired(); }

    /// Brings the timer into line with the player's level and purchases.
    void Initialize();
    /// A forced showing neither heeds the cooldown nor restarts it.
    void TryShowPopup(bool forceShow, std::string placement);
    void TryShowPopup(std::string placement) { TryShowPopup(true, std::move(placement)); }
    void SendPopupActionEvent(std::string_view action) const;

private:
    void OnMainInitHandled();
    bool HasCooledDown() const;

    References _references;
    std::string _triggerLocation;
};

} // namespace zolvane
