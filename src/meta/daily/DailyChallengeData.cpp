#include "meta/daily/DailyChallengeData.h"

#include <algorithm>

namespace zolvane {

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
}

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

int DailyChallengeData::DaysCompleted(CalendarDate date) const {
    const CalendarMonth month = dates::MonthOf(date);
    int count = 0;
    for (int day = 1; day <= dates::DaysIn(month); ++day)
        count += IsCompleted(month / day);
    return count;
}

bool DailyChallengeData::IsMonthCompleted(CalendarDate date) const {
    return DaysCompleted(date) == dates::DaysIn(dates::MonthOf(date));
}

void DailyChallengeData::AddPlayedChallenge(CalendarDate date, std::string levelId) {
    if (!GetPlayedChallenge(date))
        PlayedChallenges.push_back({dates::DateId(date), std::move(levelId)});
}

void DailyChallengeData::CompleteChallenge(CalendarDate date) {
    if (IsCompleted(date))
        return;
    AddPlayedChallenge(date, "");
    std::ranges::find(PlayedChallenges, dates::DateId(date), &PlayedChallenge::date)->completed = true;
    if (IsMonthCompleted(date))
        PendingRewards.push_back(dates::MonthId(dates::MonthOf(date)));
}

void DailyChallengeData::CollectPendingRewards() {
    CollectedRewards.insert(CollectedRewards.end(), PendingRewards.begin(), PendingRewards.end());
    PendingRewards.clear();
}

} // namespace zolvane
