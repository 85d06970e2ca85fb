/*
 * Keeps one record for each daily challenge played, found by its date id, and the months whose
 * trophies are pending or collected. CompleteChallenge marks a day and, when that fills the month,
 * queues the month's id; CollectPendingRewards then moves the queue to the collected list. Fields
 * saves and loads all this. Validate brings data in the older id form up to date, so it has to run
 * after loading and before the records are looked up by date.
 */
#include "meta/daily/DailyChallengeData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace zolvane {

namespace {

constexpr Logger kDailyDataLog{"Daily"};
/// "2025111": a year, then "11" or "12", then one digit other than 0.
constexpr std::size_t kSharedIdLength = 7;
constexpr std::size_t kMonthDigitsAt = 4;
constexpr std::size_t kDayDigitAt = 6;

/// In the first form this named both 11 January and 1 November, and the one record served both days.
bool IsSharedId(std::string_view date) {
    // The length and digits are checked first, so the fixed positions below are sure to exist.
    if (date.size() != kSharedIdLength || !std::ranges::all_of(date, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::string_view month = date.substr(kMonthDigitsAt, 2);
    // "2025110" is not shared: there is no day 0, so it can only be 10 January.
    return (month == "11" || month == "12") && date[kDayDigitAt] != '0';
}

// Puts a 0 before the last digit: "2025111" becomes "20251101", the id of 1 November. The record
// under the old id goes on standing for 11 January.
std::string PaddedId(std::string_view date) {
    return fmt::format("{}0{}", date.substr(0, kDayDigitAt), date.substr(kDayDigitAt));
}

} // namespace

void DailyChallengeData::PlayedChallenge::Fields(Archive& archive) {
    archive.Field("date", date);
    archive.Field("id", id);
    archive.Field("completed", completed);
}

void DailyChallengeData::Fields(Archive& archive) {
    archive.Field("PlayedChallenges", PlayedChallenges);
    archive.Field("PendingRewards", PendingRewards);
    archive.Field("CollectedRewards", CollectedRewards);
    archive.Field("LastOpenedTimestamp", LastOpenedTimestamp);
    // Reading starts from the oldest form instead of whatever the object held before, so a newer
    // form has to come from the save itself for Validate to skip the conversion.
    if (archive.IsReading())
        DateIdForm = kUnpaddedDateIds;
    archive.Field("DateIdForm", DateIdForm);
}

// Runs its conversion once: the form is raised here and saved with the data, so later calls return
// at once.
void DailyChallengeData::Validate() {
    if (DateIdForm >= kPaddedDateIds)
        return;
    DateIdForm = kPaddedDateIds;
    // Which of its two days a shared record was made for is not known, and the player saw it on both, so each day
    // gets a record of its own as it stood.
    const std::size_t firstForm = PlayedChallenges.size();
    // The bound is the size before any copy is added, so the loop visits only the records that
    // were there at the start.
    for (std::size_t i = 0; i < firstForm; ++i) {
        // Copied by value, because push_back may move the vector's elements and leave a reference
        // dangling.
        PlayedChallenge copy = PlayedChallenges[i];
        if (!IsSharedId(copy.date))
            continue;
        copy.date = PaddedId(copy.date);
        // A day that already has a padded record keeps it.
        if (std::ranges::find(PlayedChallenges, copy.date, &PlayedChallenge::date) == PlayedChallenges.end())
            PlayedChallenges.push_back(std::move(copy));
    }
    if (PlayedChallenges.size() > firstForm)
        kDailyDataLog.Info("{} days of November and December have their own records now",
                           PlayedChallenges.size() - firstForm);
    // Must follow the copying, since a November or December is found complete only through its
    // padded ids.
    GrantMissedTrophies();
}

void DailyChallengeData::GrantMissedTrophies() {
    // Months were counted by the prefix of their ids, which mixed January with October to December.
    for (const PlayedChallenge& played : PlayedChallenges) {
        const std::optional<CalendarDate> date = dates::ParseDateId(played.date);
        // An id that names no real date is skipped, and its record stays in the list.
        if (!date || !IsMonthCompleted(*date))
            continue;
        const std::string month = dates::MonthId(dates::MonthOf(*date));
        // Every played day of a full month gets this far, so this check is what keeps the month
        // from being queued more than once or after it was collected.
        if (std::ranges::find(PendingRewards, month) == PendingRewards.end() &&
            std::ranges::find(CollectedRewards, month) == CollectedRewards.end())
            PendingRewards.push_back(month);
    }
}

// The pointer leads into the vector, so it holds only until a record is added.
const DailyChallengeData::PlayedChallenge* DailyChallengeData::GetPlayedChallenge(CalendarDate date) const {
    const auto found = std::ranges::find(PlayedChallenges, dates::DateId(date), &PlayedChallenge::date);
    return found == PlayedChallenges.end() ? nullptr : &*found;
}

std::string DailyChallengeData::GetLevelId(CalendarDate date) const {
    const PlayedChallenge* played = GetPlayedChallenge(date);
    return played ? played->id : "";
}

bool DailyChallengeData::IsCompleted(CalendarDate date) const {
    const PlayedChallenge* played = GetPlayedChallenge(date);
    return played && played->completed;
}

// Looks up each day by its full id instead of matching a month prefix, as "20251" also begins the
// ids of October, November and December.
int DailyChallengeData::DaysCompleted(CalendarDate date) const {
    const CalendarMonth month = dates::MonthOf(date);
    int count = 0;
    for (int day = 1; day <= dates::DaysIn(month); ++day)
        count += IsCompleted(month / day);
    return count;
}

// The length comes from the calendar, so February needs 29 days in a leap year and 28 otherwise.
bool DailyChallengeData::IsMonthCompleted(CalendarDate date) const {
    return DaysCompleted(date) == dates::DaysIn(dates::MonthOf(date));
}

void DailyChallengeData::AddPlayedChallenge(CalendarDate date, std::string levelId) {
    // The first record of a date wins: a later call with another level id changes nothing.
    if (!GetPlayedChallenge(date))
        PlayedChallenges.push_back({dates::DateId(date), std::move(levelId)});
}

void DailyChallengeData::CompleteChallenge(CalendarDate date) {
    // Besides saving work, this keeps a finished month from being queued again when one of its
    // days is replayed.
    if (IsCompleted(date))
        return;
    // Guarantees a record, so the search below always finds one to mark. A day already played
    // keeps its level id; a new one gets an empty id.
    AddPlayedChallenge(date, "");
    std::ranges::find(PlayedChallenges, dates::DateId(date), &PlayedChallenge::date)->completed = true;
    if (IsMonthCompleted(date))
        PendingRewards.push_back(dates::MonthId(dates::MonthOf(date)));
}

void DailyChallengeData::CollectPendingRewards() {
    // Appended before the clear, so months keep the order in which they were queued. With nothing
    // pending, neither list changes.
    CollectedRewards.insert(CollectedRewards.end(), PendingRewards.begin(), PendingRewards.end());
    PendingRewards.clear();
}

} // namespace zolvane
