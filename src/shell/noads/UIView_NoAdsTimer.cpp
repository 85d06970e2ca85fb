/*
 * Writes the remaining time without ads into a label, and writes it again on each update of the
 * timer and on its expiry for as long as the view is active.
 */
#include "shell/noads/UIView_NoAdsTimer.h"

#include "framework/localization/LocalizationExtensions.h"
#include "framework/look/Label.h"
#include "shell/noads/NoAdsHandler.h"
#include "shell/noads/NoAdsTimer.h"

namespace zolvane {

void UIView_NoAdsTimer::Activated() {
    UIBehaviour_Component::Activated();
    _references.noAdsTimer.OnUpdate.Subscribe(this, &UIView_NoAdsTimer::ReloadView);
    _references.noAdsTimer.OnExpired.Subscribe(this, &UIView_NoAdsTimer::ReloadView);
    // The events tell only of later changes, so the label is filled once here.
    ReloadView();
}

void UIView_NoAdsTimer::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.noAdsTimer.OnUpdate.Unsubscribe(this, &UIView_NoAdsTimer::ReloadView);
    _references.noAdsTimer.OnExpired.Unsubscribe(this, &UIView_NoAdsTimer::ReloadView);
}

void UIView_NoAdsTimer::ReloadView() {
    const NoAdsTimer& timer = _references.noAdsTimer;
    // Asked before the timer, so that a permanent removal reads "forever" even when the timer has
    // expired.
    if (_references.noAdsHandler.HasNoAdsForever())
        _timerView.Say("forever");
    else if (timer.IsExpired())
        _timerView.Say("expired");
    else
        _timerView.Say(Wording::Verbatim(
            LocalizationExtensions::GetLocalizedTime(_references.localizationSystem, 2, timer.GetRemainingTime())));
}

} // namespace zolvane
