/*
 * Turns purchases and granted days into an ad-free state and decides when an offer or a notice is
 * due. Awarded days reach the timer through `AddDaysWithNoAds`, which silences the timer's own
 * events until `ReloadTimerView` is called, while the general state event goes out at once. The
 * `hadNoAdsActive` mark is set while a period runs and outlasts it, which is how its end is
 * noticed later.
 */
#include "shell/noads/NoAdsHandler.h"

#include "framework/localization/Localize.h"
#include "framework/purchases/IAPSystem.h"
#include "framework/ui/UIState.h"
#include "shell/noads/NoAdsTimer.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

struct DurationUnit {
    int days;
    const char* singularKey;
    const char* pluralKey;
};

// Ordered from large to small, because the first unit that divides the days wins.
constexpr DurationUnit kDurationUnits[]{
    {365, "year", "years"}, {30, "month", "months"}, {7, "week", "weeks"}, {1, "day", "days"}};

} // namespace

NoAdsHandler::NoAdsHandler(const References& references) : _references(references) {
    references.onSystemsInitialized.Subscribe(this, &NoAdsHandler::Initialize);
    references.iapSystem.DaysWithNoAdsAwarded.Subscribe(this, &NoAdsHandler::AddDaysWithNoAds);
    references.iapSystem.BoughtNoAds.Subscribe(this, &NoAdsHandler::OnBoughtNoAdsChanged);
    // Uses the member copy, as the constructor's argument may be gone when the timer expires.
    references.noAdsTimer.OnExpired.Subscribe(*this, [this] { _references.onNoAdsStateChanged.Invoke(); });
}

void NoAdsHandler::Initialize() {
    // Starting comes first: it settles whether the stored end still lies ahead, which the check
    // below relies on.
    _references.noAdsTimer.Start();
    if (!HadNoAdsActive() && HasTemporarilyNoAdsActive())
        _references.hadNoAdsActive.SetValue(true);
}

// A pack can remove the ads without granting any days, and a banner that is up must go then too.
void NoAdsHandler::OnBoughtNoAdsChanged() {
    // Only a change to true is announced.
    if (HasNoAdsForever())
        _references.onNoAdsStateChanged.Invoke();
}

std::string NoAdsHandler::GetNoAdsDurationText(int days, bool noAds) {
    if (noAds || days >= kForeverDays)
        return Localize("forever");
    // 14 fails on 365 and 30 and gives 2 weeks; 10 falls through to 10 days. The last unit divides
    // everything, so a match is always found.
    const auto* unit = std::ranges::find_if(kDurationUnits, [days](const auto& each) { return days % each.days == 0; });
    const int count = days / unit->days;
    return fmt::format("{0} {1}", count, Localize(count == 1 ? unit->singularKey : unit->pluralKey));
}

bool NoAdsHandler::HasTemporarilyNoAdsActive() const {
    return !_references.noAdsTimer.IsExpired();
}

bool NoAdsHandler::HasNoAdsForever() const {
    return _references.iapSystem.BoughtNoAds.Value();
}

bool NoAdsHandler::RemoveAdsUnlocked() const {
    return _references.playerLevelVariable.Value() >= _references.noAdsOffersConfig->min_level;
}

bool NoAdsHandler::RemoveAdsPopupUnlocked() const {
    return _references.playerLevelVariable.Value() >= _references.noAdsOffersConfig->popup_min_level;
}

void NoAdsHandler::AddDaysWithNoAds(int days) {
    NoAdsTimer& timer = _references.noAdsTimer;
    // Set before the timer is touched, since starting or extending it would fire its events at
    // once.
    timer.BlockEvents = true;
    if (days >= kForeverDays) {
        _references.iapSystem.BoughtNoAds.SetValue(true);
    } else if (days > 0 && timer.IsExpired()) {
        // An expired timer needs a new period counted from now; a running one keeps its remaining
        // time and has the days added.
        timer.StartTimer(days);
        _references.hadNoAdsActive.SetValue(true);
    } else {
        timer.AddDays(days);
    }
    _references.onNoAdsStateChanged.Invoke();
}

void NoAdsHandler::ReloadTimerView() {
    _references.noAdsTimer.BlockEvents = false;
    _references.noAdsTimer.Update();
}

void NoAdsHandler::TryToShowRemoveAdsPopup() {
    const std::vector<int>& steps = _references.noAdsOffersConfig->pop_up_frequency;
    if (!RemoveAdsEnabled() || !RemoveAdsPopupUnlocked() || HasNoAdsActive() || steps.empty())
        return;
    const int shown = _references.totalInterstitialsShownVariable.Value();
    const int index = _references.removeAdsPopupIndexVariable.Value();
    // Past the end of the list the last step repeats: with steps 3, 5 and 10, index 7 uses 10. A
    // negative index counts as 0. The 64-bit type keeps the sum below from overflowing.
    const std::int64_t step =
        steps[std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), steps.size() - 1)];
    // With the last offer at 12 interstitials and a step of 5, the next comes at 17.
    if (shown < _references.interstitialsAtLastOfferVariable.Value() + step)
        return;
    _references.removeAdsState.Activate();
    _references.interstitialsAtLastOfferVariable.SetValue(shown);
    _references.removeAdsPopupIndexVariable.SetValue(index + 1);
}

bool NoAdsHandler::TryToShowAdsExpiredPopup() {
    if (HasNoAdsActive() || !HadNoAdsActive() || !RemoveAdsUnlocked())
        return false;
    OfferAndForgetEndedPeriod();
    return true;
}

void NoAdsHandler::TryToShowAdsStatePopup() {
    if (HasNoAdsActive())
        _references.adsRemovedState.Activate();
    else if (RemoveAdsUnlocked())
        OfferAndForgetEndedPeriod();
}

void NoAdsHandler::OfferAndForgetEndedPeriod() {
    // In this order: the popup chooses its texts by the mark as it opens.
    if (RemoveAdsEnabled())
        _references.removeAdsState.Activate();
    _references.hadNoAdsActive.SetValue(false);
}

void NoAdsHandler::DebugAdd1Day() {
    // There is no purchase card here to wake the timer's events afterwards, so these two do it
    // themselves.
    AddDaysWithNoAds(1);
    ReloadTimerView();
}

void NoAdsHandler::DebugRemove1Day() {
    AddDaysWithNoAds(-1);
    ReloadTimerView();
}

} // namespace zolvane
