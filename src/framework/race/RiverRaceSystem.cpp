/*
 * Moves the saved race record from New through InProgress and Finished to Cooldown, and then
 * offers the next race. A tick each second plays the rivals' due turns, closes a race whose time
 * is up and ends the wait; game results and the screens make the other moves. Game results are
 * counted only after a Tick, so they meet an up-to-date record. Save writes the record and fires
 * OnRefreshed; JoinRace and the boat marks leave that to others.
 */
#include "framework/race/RiverRaceSystem.h"

#include "engine/core/Waits.h"
#include "framework/device/InternetReachability.h"
#include "framework/race/RiverRaceSimulation.h"
#include "framework/ui/UISystem.h"
#include "framework/util/DateTimeExtensions.h"

namespace zolvane {

namespace {

constexpr const char* kRacePlacement = "river_race";
/// Keeps the save from growing for ever.
constexpr std::size_t kRememberedRaces = 5;

} // namespace

void RiverRaceSystem::Start() {
    // Brings the record up to date before Start returns, not a second later.
    Tick();
    CallPeriodically(*this, 1s, [this] { Tick(); });
}

bool RiverRaceSystem::IsOnline() const {
    return _references.reachability.HasInternet();
}

bool RiverRaceSystem::IsAvailable() const {
    // The level is compared one lower than configured: a min_level of 5 is met at 4, and a
    // min_level of 0 counts as 1.
    return IsOnline() && Config().active && _references.playerLevel.Value() >= std::max(Config().min_level, 1) - 1;
}

bool RiverRaceSystem::CanOpen() const {
    // A prize is owed even after the races have been switched off.
    return (IsAvailable() && Data().HasEvent()) || (IsOnline() && HasUnclaimedPrize());
}

bool RiverRaceSystem::IsInProgress() const {
    return IsAvailable() && IsIn(EventStates::InProgress) && !Data().ActiveEvent().RewardsClaimed;
}

bool RiverRaceSystem::IsCompleted() const {
    // LevelsLeft is 0 without a race too, hence the first test.
    return Data().HasEvent() && LevelsLeft() <= 0;
}

int RiverRaceSystem::LevelsLeft() const {
    return Data().HasEvent() ? Data().ActiveEvent().Levels - Data().ActiveEvent().LocalPlayer().CompletedLevels : 0;
}

int RiverRaceSystem::Position() const {
    return Data().HasEvent() ? Data().ActiveEvent().LocalPlayer().Position : 1;
}

std::chrono::seconds RiverRaceSystem::TimeLeft() const {
    if (IsIn(EventStates::Cooldown))
        return std::max(_references.timer.GetRemainingTime(), 0s);
    if (!IsIn(EventStates::InProgress))
        return 0s;
    const RiverRaceData::PlayedEvent& race = Data().ActiveEvent();
    // The clamp keeps a clock set back from lengthening the race: from 1000 to 1600 with the clock
    // at 900, 600 seconds are left, not 700.
    return std::chrono::seconds(race.EndTime - std::clamp(Now(), race.StartTime, race.EndTime));
}

std::int64_t RiverRaceSystem::Now() const {
    // A time below 0 would give a StartTime that Validate refuses.
    return std::max<std::int64_t>(DateTimeExtensions::ToTimestamp(_references.timer.Now()), 0);
}

void RiverRaceSystem::Save() {
    _references.data.ForceSerialize();
    OnRefreshed.Invoke();
}

void RiverRaceSystem::Tick() {
    // This branch asks only for a connection, so a race already joined runs on after the races are
    // switched off. No branch moves New or Finished; those wait for the player.
    if (IsOnline() && IsIn(EventStates::InProgress))
        UpdateRace();
    else if (IsAvailable() && IsIn(EventStates::Cooldown))
        UpdateCooldown();
    else if (IsAvailable() && IsIn(EventStates::NotAvailable))
        OfferRace();
    OnRefreshed.Invoke();
}

void RiverRaceSystem::UpdateRace() {
    // Rivals go first, so that turns due up to the end still count in the final places.
    const bool anyTurn = RiverRaceSimulation::AdvanceRivals(Edit().ActiveEvent(), Now());
    const bool isOver = TimeLeft() == 0s;
    if (isOver)
        Edit().State = EventStates::Finished;
    if (anyTurn || isOver)
        Save();
}

void RiverRaceSystem::UpdateCooldown() {
    // The clock has been set back: the wait must not grow with it.
    if (TimeLeft().count() > std::max(Config().cooldown, 0))
        StartCooldown();
    // The race's own screens and the reward screen go on showing the last race.
    UISystem& uiSystem = _references.mainState.GetSystem();
    const UIStateBase* shown = uiSystem.CurrentState();
    // The next race is held back while a popup is up; the empty popup does not count as one.
    const bool isPopupOpen = shown && shown->IsPopup() && shown != &uiSystem.EmptyPopup();
    if (TimeLeft() == 0s && !HasUnclaimedPrize() && !isPopupOpen)
        OfferRace();
}

void RiverRaceSystem::OfferRace() {
    auto& races = Edit().PlayedEvents;
    // With 5 races stored the oldest goes and 4 stay, so the new one makes 5. A longer list is cut
    // to 4 as well.
    if (races.size() >= kRememberedRaces)
        races.erase(races.begin(), races.end() - (kRememberedRaces - 1));
    races.push_back(RiverRaceSimulation::CreateRace(Config()));
    Edit().State = EventStates::New;
    Save();
}

// The time runs from when the player hears of the race, so that none is over before it was seen.
void RiverRaceSystem::JoinRace() {
    RiverRaceData::PlayedEvent& race = Edit().ActiveEvent();
    race.StartPopupShown = true;
    // Joining again must not restart the clock, so only a New race gets its times. Callers save
    // afterwards.
    if (!IsIn(EventStates::New))
        return;
    race.StartTime = Now();
    race.EndTime = race.StartTime + Config().duration;
    Edit().State = EventStates::InProgress;
    _references.timer.SetStartAndEndTime(race.StartTime, race.EndTime);
}

void RiverRaceSystem::OnGameWon() {
    // Ends a race whose time is up before the win is looked at, so a win that comes too late does
    // not count.
    Tick();
    if (!IsInProgress())
        return;
    RiverRaceSimulation::AdvanceLocalPlayer(Edit().ActiveEvent(), Now());
    if (IsCompleted())
        Edit().State = EventStates::Finished;
    Save();
}

void RiverRaceSystem::OnGameLost() {
    Tick();
    if (!IsInProgress())
        return;
    RiverRaceSimulation::FailLocalPlayer(Edit().ActiveEvent());
    Edit().State = EventStates::Finished;
    // ShowMainState does the saving, which is why there is no Save above.
    ShowMainState(false);
}

void RiverRaceSystem::TrySetCooldown(bool force) {
    // Covers a completed and paid race in a state other than Finished. Cooldown is left out, or
    // each closed screen would start the wait afresh.
    const bool isSettled = IsCompleted() && Data().ActiveEvent().RewardsClaimed && !IsIn(EventStates::Cooldown);
    // Without force only a completed race moves on; force also admits one that ended by a loss or
    // by time.
    if (IsOnline() && (force || IsCompleted()) && (Data().IsFinished() || isSettled))
        StartCooldown();
}

void RiverRaceSystem::StartCooldown() {
    Edit().State = EventStates::Cooldown;
    _references.timer.SetStartAndEndTime(Now(), Now() + Config().cooldown);
    Save();
}

void RiverRaceSystem::ShowMainState(bool withInfo) {
    Tick();
    if (!CanOpen())
        return;
    JoinRace();
    Save();
    _references.mainState.Activate();
    if (withInfo && !Data().InfoPopupShown)
        ShowInfoPopup();
}

void RiverRaceSystem::ShowInfoPopup() {
    if (!CanOpen())
        return;
    Edit().InfoPopupShown = true;
    Save();
    _references.infoState.Activate();
}

void RiverRaceSystem::TryShowStartedPopup() {
    Tick();
    const bool isDue = IsIn(EventStates::New) || (IsInProgress() && !Data().ActiveEvent().StartPopupShown);
    if (!IsAvailable() || !isDue)
        return;
    JoinRace();
    // This popup tells the rules too.
    Edit().InfoPopupShown = true;
    Save();
    _references.startedState.Activate();
}

void RiverRaceSystem::TryShowEndedPopup() {
    Tick();
    if (!CanOpen() || !Data().IsFinished() || Data().ActiveEvent().EndPopupShown)
        return;
    // Marked and saved before the popup opens, so a restart while it is up does not bring it back.
    Edit().ActiveEvent().EndPopupShown = true;
    Save();
    _references.endedState.Activate();
}

Task<> RiverRaceSystem::CloseScreen(UIStateBase& state) {
    // Has to precede TrySetCooldown, which reads the RewardsClaimed mark that this sets.
    const bool paid = TryClaimPrize();
    TrySetCooldown(true);
    // The reward screen takes this one's place a frame later. Closing first would let whatever waits beneath go on.
    if (paid) {
        co_await NextFrame();
        co_await NextFrame();
    }
    // Another screen may have become current during the wait, and then this one is removed by
    // reference.
    if (state.IsCurrent())
        state.GetSystem().OnBack();
    else
        state.GetSystem().RemoveStateIfExists(state);
}

bool RiverRaceSystem::TryClaimPrize() {
    if (!IsOnline() || !HasUnclaimedPrize())
        return false;
    // Set before the event, so that whatever its handlers call already finds the prize claimed.
    Edit().ActiveEvent().RewardsClaimed = true;
    _references.rewardsEvent.Invoke(kRacePlacement, Config().PrizeFor(Position()));
    Save();
    return true;
}

void RiverRaceSystem::MarkBoatsSeen() {
    // Needs a race in the record, as ActiveEvent takes the last one without a test.
    for (RiverRaceData::PlayerInfo& racer : Edit().ActiveEvent().Players) {
        racer.PreviousPosition = racer.CompletedLevels;
        racer.Animated = racer.Failed;
    }
    // Marking the record dirty, unlike Save, does not fire OnRefreshed from here.
    _references.data.SetDirty();
}

} // namespace zolvane
