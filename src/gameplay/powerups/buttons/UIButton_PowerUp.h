#pragma once

#include "engine/core/Math.h"
#include "framework/config/PowerUpsData.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AdsDisplayHandler;
class AnalyticsHandler;
class GameButton;
class HapticSystem;
class PowerUpShine;
class PowerUpsHandler;
class Resource;
class UIStateBase;

/// Pays for one power-up, from the stock or with a rewarded ad, and starts it. Its badge shows which it will be.
class UIButton_PowerUp : public UIBehaviour_Component {
public:
    struct References {
        AdsDisplayHandler& adsDisplayHandler;
        const AnalyticsHandler& analyticsHandler;
        PowerUpsHandler& powerUpsHandler;
        const HapticSystem& hapticSystem;
    };

    struct Settings {
        PowerUps powerUp = PowerUps::Shuffle;
        /// Names the button in analytics and to the ad network.
        std::string placement;
        /// The clip that a use plays. Empty is silent.
        std::string sound = "power_up";
        /// Takes the place among its siblings that the remote record gives it.
        bool reorderTransform = true;
        /// False on a popup, where the rules of a board in play do not apply.
        bool inGameplay = true;
        /// If set, a reward that arrives in another state stays in the stock.
        const UIStateBase* usageState = nullptr;
        IntVariable* powerUpUsageCounterVariable = nullptr;
    };

    UIButton_PowerUp(Node& node, GameButton& button, PowerUpShine& shine, const References& references,
                     Settings settings);

    void Activated() override;
    void Deactivated() override;
    void ReloadView();
    void OnButtonClicked();

    bool IsAvailable() const { return Data() != nullptr; }
    bool HasResource() const;
    bool ShouldWatchAd() const { return !HasResource(); }
    PowerUpShine& Shine() const { return _shineView; }

    /// After each use.
    Signal<> OnUsedEvent;

protected:
    virtual void RunPowerUpUsageFlow();

    PowerUpsHandler& _powerUpsHandler;

private:
    const PowerUpsData::PowerUpData* Data() const;
    int ValueByAd() const;
    bool CanUse() const;
    void Refuse();
    void OnAdEarned();
    void FillStockByAd();
    void OnAdRewarded();
    void UsePowerUp();

    GameButton& _button;
    Node& _contentView;
    PowerUpShine& _shineView;
    References _references;
    Settings _settings;
    Resource& _resource;
    Vec3 _originalPosition;
    /// By the ad on show, which has yet to close.
    bool _isStockFilledByAd = false;
};

} // namespace zolvane
