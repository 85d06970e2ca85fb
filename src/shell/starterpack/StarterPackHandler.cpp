/*
 * Runs the starter pack's offer from a stored timer, a count of showings and the time of the last
 * one. After the main initialisation, and again on every change of level, the timer is stopped and
 * restarted only if the pack is available. Showing the popup checks availability and expiry first,
 * then the cooldown unless the showing is forced.
 */
#include "shell/starterpack/StarterPackHandler.h"

#include "engine/core/Log.h"
#include "framework/ui/UIState.h"
#include "framework/util/DateTimeExtensions.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/starterpack/IAP_StarterPackConfigurable.h"

namespace zolvane {

namespace {
constexpr Logger kStarterPackLog{"StarterPack"};
} // namespace

StarterPackHandler::StarterPackHandler(const References& references) : _references(references) {
    references.onMainInitHandled.Subscribe(this, &StarterPackHandler::OnMainInitHandled);
}

void StarterPackHandler::OnMainInitHandled() {
    // No sooner: loading the level counts as a change, and would start the timer by a record not yet fetched.
    _references.playerLevelVariable.Subscribe(this, &StarterPackHandler::Initialize);
    // Sets the timer up for the level already loaded, without waiting for the next change.
    Initialize();
}

bool StarterPackHandler::IsActive() const {
    const IAP_StarterPackConfigurable& pack = _references.config;
    // The stored level counts from 0 and min_level from 1, so a stored 4 meets a minimum of 5. The
    // 1LL widens the sum so that it cannot overflow.
    return pack.IsActive() && _references.playerLevelVariable.Value() + 1LL >= pack.Config->min_level;
}

bool StarterPackHandler::IsPurchased() const {
    const std::vector<PurchaseData>& history = _references.purchasesDataVariable.Value();
    return std::ranges::find(history, _references.config.Code(), &PurchaseData::packCode) != history.end();
}

void StarterPackHandler::Initialize() {
    TimerWithOffsetVariable& timer = _references.timerVariable;
    // Stopped before the check, so a pack that has been bought or is no longer active is left
    // without a running timer.
    timer.Stop();
    if (!IsAvailable())
        return;
    // Both conditions count: a period still running is kept, and after one unforced showing a
    // finished one is not renewed. A duration of 48 hours puts the end 172800 seconds after now.
    if (_references.totalStarterPacksShownVariable.Value() == 0 && timer.GetRemainingTime() <= 0s) {
        const std::int64_t now = DateTimeExtensions::ToTimestamp(timer.Now());
        const std::chrono::seconds duration = std::chrono::hours(_references.config.Config->duration);
        timer.SetStartAndEndTime(now, now + duration.count());
    }
    timer.Start();
    // Or an offer that has run out would be back until the first tick.
    timer.Update();
}

void StarterPackHandler::TryShowPopup(bool forceShow, std::string placement) {
    if (!IsAvailable() || IsExpired())
        return;
    if (!forceShow) {
        if (!HasCooledDown())
            return;
        IntVariable& showings = _references.totalStarterPacksShownVariable;
        showings.SetValue(showings.Value() + 1);
        _references.starterPackShownTimeVariable.SetValue(_references.timerVariable.Now());
    }
    // Stored before the events are sent, since both this one and a later purchase report where the
    // popup was opened from.
    _triggerLocation = std::move(placement);
    _references.starterPackState.Activate();
    SendPopupActionEvent("show");
}

bool StarterPackHandler::HasCooledDown() const {
    const std::vector<int>& cooldowns = _references.config.Config->popup_cooldown;
    if (cooldowns.empty()) {
        kStarterPackLog.Warning("The starter pack has no popup cooldowns, so its popup shows only when asked for.");
        return false;
    }
    // With cooldowns of 24 and 48, one showing selects 24, and two or more select 48. A count of 0
    // is raised to 1, so it uses the first entry too and the index never goes below 0.
    const int showings =
        std::clamp(_references.totalStarterPacksShownVariable.Value(), 1, static_cast<int>(cooldowns.size()));
    const auto sinceLast = _references.timerVariable.Now() - _references.starterPackShownTimeVariable.Value();
    // Only whole hours count, so 23 hours and 59 minutes do not meet a cooldown of 24. Rounding
    // goes down for negative spans too: half an hour before the last showing gives -1, not 0.
    return std::chrono::floor<std::chrono::hours>(sinceLast).count() >=
           cooldowns[static_cast<std::size_t>(showings - 1)];
}

void StarterPackHandler::SendPopupActionEvent(std::string_view action) const {
    _references.analyticsHandler.SendStarterPackEvent(action, _triggerLocation);
}

} // namespace zolvane
