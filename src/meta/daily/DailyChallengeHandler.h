#pragma once

#include "board/model/GameStartParameters.h"
#include "framework/config/DailyChallengeConfig.h"
#include "framework/events/Events.h"
#include "meta/daily/DailyChallengeData.h"

namespace zolvane {

class AnalyticsHandler;
class GameplayManager;
class LevelsReader;
class LocalNotifSystem;
class UIStateBase;
struct ManagedLocalNotification;
struct Sprite;

enum class TrophyMaterial { None, NotCompleted };

/// One level for each day of the calendar, the same for every player, and a trophy for each month that is won whole.
class DailyChallengeHandler : public Owner {
public:
    struct References {
        GameplayManager& gameplayManager;
        const LevelsReader& levelsReader;
        AnalyticsHandler& analyticsHandler;
        LocalNotifSystem& localNotificationsSystem;
        const IntVariable& playerLevelVariable;
        DailyChallengeDataVariable& dailyChallengesDataVariable;
        UIStateBase& mainState;
        UIStateBase& collectionsState;
        UIStateBase& rewardsState;
        const DailyChallengeVariable_Configurable& dailyChallengeConfig;
        DateTimeEvent& onDateChangedEvent;
        SimpleEvent& onMainSystemsInitializedEvent;
    };

    static constexpr CalendarDate StartDate = std::chrono::year(2025) / 1 / 1;

    explicit DailyChallengeHandler(const References& references);

    const DailyChallengeConfig& GlobalConfig() const { return _references.dailyChallengeConfig.Value(); }
    const DailyChallengeData& Data() const { return _references.dailyChallengesDataVariable.Value(); }
    /// Follow a change with `Save`.
    DailyChallengeData& EditData() { return _references.dailyChallengesDataVariable.Edit(); }
    void Save() { _references.dailyChallengesDataVariable.ForceSerialize(); }

    bool IsActive() const { return GlobalConfig().enabled; }
    bool IsLevelUnlocked() const;
    /// A day has begun, by UTC, since the calendar was last opened.
    bool HasNewChallenge() const;

    UIStateBase& MainState() const { return _references.mainState; }
    UIStateBase& RewardsState() const { return _references.rewardsState; }
    UIStateBase& CollectionsState() const { return _references.collectionsState; }
    void ShowMainState();

    // The selection

    CalendarDate CurrentDate() const { return _currentDateTime; }
    /// A completed day gives way to the latest open one of its month.
    void SetCurrentDate(CalendarDate date);
    /// Of the date's month, and never after today. If all are completed, the latest of them.
    CalendarDate LatestUncompletedDate(CalendarDate date) const;
    DateTimeEvent& OnDateChangedEvent() const { return _references.onDateChangedEvent; }

    // Progress

    bool IsCompleted(CalendarDate date) const { return Data().IsCompleted(date); }
    int DaysCompleted(CalendarDate date) const { return Data().DaysCompleted(date); }
    static int DaysTotal(CalendarDate date) { return dates::DaysIn(dates::MonthOf(date)); }
    bool IsMonthCompleted(CalendarDate date) const { return Data().IsMonthCompleted(date); }
    /// "12/31".
    std::string GetMonthProgress(CalendarDate date) const;
    std::string GetCurrentMonthProgress() const { return GetMonthProgress(dates::Today()); }
    int TotalMonthCompleted() const;
    /// Whole months.
    static int GetTotalMonthsBetweenDates(CalendarDate start, CalendarDate end);

    // Playing

    /// The number by which a saved board is known to be that day's.
    static int GetLevel(CalendarDate date);
    /// Restores the day's board or starts it. With no level to pick, it logs that and nothing changes.
    void StartGame(CalendarDate date);
    /// With a fresh pick, whatever the day was started with. The id is empty if there is nothing to pick.
    GameStartParameters GetNewGameParameters(CalendarDate date, std::string source) const;
    void OnLevelCompleted();

    // Trophies

    bool HasRewards() const { return !Data().PendingRewards.empty(); }
    /// The first day of the month whose trophy was earned last and is yet to be claimed.
    CalendarDate PendingRewardDate() const;
    void CollectPendingRewards();
    static Sprite GetTrophySprite(CalendarDate date);
    TrophyMaterial GetTrophyMaterial(CalendarDate date) const;

    std::optional<ManagedLocalNotification> DailyChallengeDontMissNotification() const;

    /// Carries the day that was won, once the calendar is on screen.
    Signal<CalendarDate> OnLevelCompletedCallback;

private:
    std::string PickLevelId(CalendarDate date) const;
    bool IsShipped(const std::string& levelId) const;

    References _references;
    CalendarDate _currentDateTime = dates::Today();
};

} // namespace zolvane
