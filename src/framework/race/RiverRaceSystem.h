#pragma once

#include "engine/core/Task.h"
#include "framework/config/RiverRaceConfig.h"
#include "framework/race/RiverRaceData.h"
#include "framework/variables/TimerWithOffsetVariable.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class InternetReachability;
class UIStateBase;

/// Runs one river race after another, and opens their screens. While the device is offline nothing changes or opens.
class RiverRaceSystem final : public Owner {
public:
    using EventStates = RiverRaceState;

    struct References {
        RiverRaceDataVariable& data;
        /// Holds the period of the race, and after it that of the cooldown.
        TimerWithOffsetVariable& timer;
        const RiverRaceVariable_Configurable& config;
        const IntVariable& playerLevel;
        const InternetReachability& reachability;
        ItemEntryArrayEvent& rewardsEvent;
        UIStateBase& mainState;
        UIStateBase& startedState;
        UIStateBase& endedState;
        UIStateBase& infoState;
    };

    explicit RiverRaceSystem(const References& references) : _references(references) {}

    /// Once the stored and remote values are in place.
    void Start();

    const RiverRaceData& Data() const { return _references.data.Value(); }
    const RiverRaceConfig& Config() const { return _references.config.Value(); }
    /// Whether the main screen has anything to show.
    bool CanOpen() const;
    bool IsInProgress() const;
    bool IsCompleted() const;
    bool HasUnclaimedPrize() const { return IsCompleted() && !Data().ActiveEvent().RewardsClaimed; }
    bool ShowProgressView() const { return IsInProgress() || (IsOnline() && HasUnclaimedPrize()); }
    int LevelsLeft() const;
    /// The player's place in the latest race, from 1.
    int Position() const;
    /// Of the race or the cooldown; zero in the other states.
    std::chrono::seconds TimeLeft() const;

    void OnGameWon();
    void OnGameLost();
    void TrySetCooldown(bool force);

    /// `withInfo` lays the rules over it for a player who has never seen them.
    void ShowMainState(bool withInfo);
    void ShowInfoPopup();
    void TryShowStartedPopup();
    void TryShowEndedPopup();
    /// Closes one of the race's screens. If that showed a result, the prize is paid and the cooldown begins.
    Task<> CloseScreen(UIStateBase& state);
    /// The main screen has moved its boats to where they are now.
    void MarkBoatsSeen();

    /// After every change of the data, and once a second.
    SimpleEvent OnRefreshed;

private:
    bool IsOnline() const;
    /// Online, switched on and reached.
    bool IsAvailable() const;
    bool IsIn(EventStates state) const { return Data().State == state; }
    std::int64_t Now() const;
    RiverRaceData& Edit() { return _references.data.Edit(); }
    void Save();

    void Tick();
    void UpdateRace();
    void UpdateCooldown();
    void OfferRace();
    void JoinRace();
    void StartCooldown();
    bool TryClaimPrize();

    References _references;
};

} // namespace zolvane
