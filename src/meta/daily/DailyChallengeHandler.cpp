/*
 * Runs the calendar: picks the level for a date, starts or restores its board, books the win and
 * reports on progress and trophies. Progress lives in the shared save variable, which the methods
 * change through `EditData` and then write with `Save`; the selection is held only in memory.
 * `StartGame` takes a date but does not select it, while `OnLevelCompleted` books the win on the
 * selection, so the two must agree when a day is played.
 */
#include "meta/daily/DailyChallengeHandler.h"

#include "board/levels/LevelsReader.h"
#include "board/random/ZolvaneExtensions.h"
#include "engine/core/Clock.h"
#include "engine/render/AtlasCache.h"
#include "framework/localization/Localize.h"
#include "framework/notifications/LocalNotifSystem.h"
#include "framework/ui/UIState.h"
#include "gameplay/flow/GameplayManager.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <cstdint>

namespace zolvane {

namespace {

constexpr Logger kDailyLog{"Daily"};
constexpr const char* kDailyTrophiesAtlas = "ui/daily/trophies";
// Leaves room for 366 days, so the numbers of two years cannot overlap.
constexpr int kDailyLevelsPerYear = 1000;
constexpr std::chrono::hours kDailyReminderTime{18};

std::chrono::seconds UtcSecondsNow() {
    return std::chrono::floor<std::chrono::seconds>(Clock::Current().UtcNow().time_since_epoch());
}

} // namespace

DailyChallengeHandler::DailyChallengeHandler(const References& references) : _references(references) {
    // The lambda builds the notification anew at each call, so it follows the clock and today's
    // completion at that moment.
    references.onMainSystemsInitializedEvent.Subscribe(*this, [this] {
        _references.localNotificationsSystem.AddManagedNotification(
            *this, [this] { return DailyChallengeDontMissNotification(); });
    });
}

bool DailyChallengeHandler::IsLevelUnlocked() const {
    // The variable counts one behind: with an `unlock_level` of 10, a value of 9 is enough.
    // Widening first keeps the addition from overflowing.
    return std::int64_t{_references.playerLevelVariable.Value()} + 1 >= GlobalConfig().unlock_level;
}

bool DailyChallengeHandler::HasNewChallenge() const {
    const std::chrono::seconds midnight = std::chrono::floor<std::chrono::days>(UtcSecondsNow());
    // An opening at midnight exactly already counts for the new day, and a timestamp of 0 reads as
    // new.
    return Data().LastOpenedTimestamp < midnight.count();
}

void DailyChallengeHandler::ShowMainState() {
    // Stamped and saved before the screen opens, so whatever is reloaded from here on no longer
    // finds a new challenge.
    EditData().LastOpenedTimestamp = UtcSecondsNow().count();
    Save();
    _references.analyticsHandler.SendFtueEvent("enter_daily");
    MainState().Activate();
}

void DailyChallengeHandler::SetCurrentDate(CalendarDate date) {
    _currentDateTime = IsCompleted(date) ? LatestUncompletedDate(date) : date;
    // Listeners get the day that was settled on, which may differ from the argument.
    _references.onDateChangedEvent.Invoke(std::chrono::sys_days(_currentDateTime));
}

CalendarDate DailyChallengeHandler::LatestUncompletedDate(CalendarDate date) const {
    // This also brings the selection back from a month that a clock set backwards has left in the future.
    const CalendarDate start = std::min(dates::LastDayOf(dates::MonthOf(date)), dates::Today());
    // Days later than the one asked for are tried too. If today is 10 March and the 10th and 9th
    // are completed, asking for 3 March gives the 8th.
    for (int day = dates::DayNumber(start); day >= 1; --day)
        if (const CalendarDate each = dates::MonthOf(start) / day; !IsCompleted(each))
            return each;
    return start;
}

std::string DailyChallengeHandler::GetMonthProgress(CalendarDate date) const {
    return fmt::format("{0}/{1}", DaysCompleted(date), DaysTotal(date));
}

int DailyChallengeHandler::TotalMonthCompleted() const {
    int count = 0;
    // `StartDate` is the first of a month, so each step lands on a real date, and the current
    // month is included from its first day.
    for (CalendarDate month = StartDate; month <= dates::Today(); month += std::chrono::months(1))
        count += IsMonthCompleted(month);
    return count;
}

int DailyChallengeHandler::GetTotalMonthsBetweenDates(CalendarDate start, CalendarDate end) {
    const auto months = static_cast<int>((dates::MonthOf(end) - dates::MonthOf(start)).count());
    // A month counts once its day number is reached: 15 January to 15 March is 2, but 31 January
    // to 28 February is 0.
    return end.day() < start.day() ? months - 1 : months;
}

int DailyChallengeHandler::GetLevel(CalendarDate date) {
    using std::chrono::sys_days;
    // One is added so that 1 January is day 1.
    const auto dayOfYear = static_cast<int>((sys_days(date) - sys_days(date.year() / 1 / 1)).count()) + 1;
    // 1 February 2025 gives 2025 * 1000 + 32 = 2025032.
    return static_cast<int>(date.year()) * kDailyLevelsPerYear + dayOfYear;
}

void DailyChallengeHandler::StartGame(CalendarDate date) {
    GameStartParameters parameters(GameType::Daily, "calendar");
    parameters.level = GetLevel(date);
    // A day that was started before keeps the level on its record, even if the buckets have
    // changed since.
    parameters.id = Data().GetLevelId(date);
    // A day whose level an update has removed must still be playable, or its month could never be completed.
    if (!IsShipped(parameters.id))
        parameters.id = PickLevelId(date);
    if (parameters.id.empty())
        return;

    GameplayManager& gameplayManager = _references.gameplayManager;
    // The level number comes from the date, so a board saved for another day does not match and a
    // new game is started instead.
    if (gameplayManager.CanRestoreGame(GameType::Daily, parameters.level, true))
        gameplayManager.RestoreGame(GameType::Daily);
    else
        gameplayManager.StartGame(parameters);
    // A day with a record keeps it, so a replacement for a removed level is not stored but picked
    // again by the same seed next time.
    EditData().AddPlayedChallenge(date, parameters.id);
    Save();
}

GameStartParameters DailyChallengeHandler::GetNewGameParameters(CalendarDate date, std::string source) const {
    GameStartParameters parameters(GameType::Daily, std::move(source));
    parameters.level = GetLevel(date);
    parameters.id = PickLevelId(date);
    return parameters;
}

std::string DailyChallengeHandler::PickLevelId(CalendarDate date) const {
    // The seed depends on the date alone, which gives all players the same level as long as they
    // have the same buckets and levels. Changing either can change the pick for days not yet
    // started.
    const int seed = dates::Hash(date);
    std::vector<std::string> lines;
    if (const std::vector<int>& buckets = GlobalConfig().buckets; !buckets.empty())
        lines = _references.levelsReader.GetLevelsInBucket(ZolvaneExtensions::RandomBySeed(buckets, seed));
    // Reached both when no buckets are configured and when the chosen bucket has no levels.
    if (lines.empty()) {
        kDailyLog.Error("There is no level to pick for day {}: check the daily challenge's buckets", GetLevel(date));
        return {};
    }
    return LevelsReader::GetId(ZolvaneExtensions::RandomBySeed(lines, seed));
}

bool DailyChallengeHandler::IsShipped(const std::string& levelId) const {
    // An id that is not a number counts as not shipped. That covers the id written by the debug
    // button, so `StartGame` picks a real level for such a day.
    const std::optional<int> id = LevelLine::ParseInt(levelId);
    return id && _references.levelsReader.GetLevel(LevelLine::BucketOf(*id), *id);
}

void DailyChallengeHandler::OnLevelCompleted() {
    // Showing the calendar moves the selection on.
    const CalendarDate wonDate = CurrentDate();
    // Must come before `IsMonthCompleted` below, which reads the same data and would otherwise
    // miss the day just won.
    EditData().CompleteChallenge(wonDate);
    Save();
    _references.analyticsHandler.SendDailyChallengeDayCompleteEvent();
    if (IsMonthCompleted(wonDate))
        _references.analyticsHandler.SendDailyChallengeMonthCompleteEvent();
    MainState().Activate();
    OnLevelCompletedCallback.Invoke(wonDate);
}

CalendarDate DailyChallengeHandler::PendingRewardDate() const {
    const std::string id = HasRewards() ? Data().PendingRewards.back() : "";
    if (const std::optional<CalendarMonth> month = dates::ParseMonthId(id))
        return *month / 1;
    // Callers still get a usable date: the first of the selected month.
    kDailyLog.Error("The pending trophy \"{}\" names no month", id);
    return dates::MonthOf(CurrentDate()) / 1;
}

void DailyChallengeHandler::CollectPendingRewards() {
    EditData().CollectPendingRewards();
    Save();
}

Sprite DailyChallengeHandler::GetTrophySprite(CalendarDate date) {
    // Compares days, not months: the first of the current month already counts as started, while a
    // later day of it does not.
    if (date > dates::Today())
        return LoadSprite(kDailyTrophiesAtlas, "trophy_not_started");
    return LoadSprite(kDailyTrophiesAtlas, fmt::format("trophy_{}", dates::MonthNumber(date)));
}

TrophyMaterial DailyChallengeHandler::GetTrophyMaterial(CalendarDate date) const {
    // Future dates need no dimming, since `GetTrophySprite` already gives them a picture of their
    // own.
    return date > dates::Today() || IsMonthCompleted(date) ? TrophyMaterial::None : TrophyMaterial::NotCompleted;
}

std::optional<ManagedLocalNotification> DailyChallengeHandler::DailyChallengeDontMissNotification() const {
    if (IsCompleted(dates::Today()))
        return {};
    // Local time, unlike `HasNewChallenge`, so the reminder comes at 18:00 on the player's own
    // clock.
    const DateTime now = Clock::Current().LocalNow();
    DateTime target = std::chrono::floor<std::chrono::days>(now) + kDailyReminderTime;
    // At 17:00 the delay is 3600 seconds. At 18:00 sharp the target moves to tomorrow and the
    // delay is 86400, not 0.
    if (now >= target)
        target += std::chrono::days(1);
    return ManagedLocalNotification{
        .title = Localize("notification_daily_challenge_dont_miss_title"),
        .message = Localize("notification_daily_challenge_dont_miss_message"),
        .delay = static_cast<int>(std::chrono::floor<std::chrono::seconds>(target - now).count())};
}

} // namespace zolvane
