/*
 * Keeps the no-ads button in step with the no-ads state and the player level, switching between
 * two looks for ads on and ads off. Activation subscribes, draws once and starts a delayed
 * announcement. Deactivation ends the subscriptions and cancels the announcement if it is still
 * waiting.
 */
#include "shell/noads/UIButton_NoAds.h"

#include "engine/core/Waits.h"
#include "engine/scene/Node.h"
#include "framework/ui/UIBehaviour.h"
#include "framework/ui/UIState.h"
#include "shell/noads/NoAdsHandler.h"

namespace zolvane {

namespace {
constexpr Seconds kExpiredPopupDelay = 500ms;
} // namespace

void UIButton_NoAds::Activated() {
    UIBehaviour_Component::Activated();
    _references.onNoAdsStateChangedEvent.Subscribe(this, &UIButton_NoAds::ReloadView);
    _references.playerLevelVariable.Subscribe(this, &UIButton_NoAds::ReloadView);
    ReloadView();
    // The player may have moved on during the delay, so the popup is asked for only if the front
    // active state is still the current one.
    _announcement = CallDelayed(*this, kExpiredPopupDelay, [this] {
        if (Behaviour()->ActiveStates().front()->IsCurrent())
            _references.noAdsHandler.TryToShowAdsExpiredPopup();
    });
}

void UIButton_NoAds::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.onNoAdsStateChangedEvent.Unsubscribe(this, &UIButton_NoAds::ReloadView);
    _references.playerLevelVariable.Unsubscribe(this, &UIButton_NoAds::ReloadView);
    _announcement.Cancel();
}

void UIButton_NoAds::ReloadView() {
    const NoAdsHandler& handler = _references.noAdsHandler;
    const bool areAdsOff = handler.HasNoAdsActive();
    // With the ads off the button stays visible whatever the other two checks say. With the ads
    // on, both must hold.
    GetNode().SetActive(areAdsOff || (handler.RemoveAdsEnabled() && handler.RemoveAdsUnlocked()));
    _references.adsEnabledStateView.SetActive(!areAdsOff);
    _references.adsDisabledStateView.SetActive(areAdsOff);
}

} // namespace zolvane
