#pragma once

#include "engine/storage/Record.h"
#include "framework/variables/Variables.h"
#include "meta/daily/CalendarDate.h"

#include <vector>

namespace zolvane {

/// The days that the player has started and won, and the trophies that came of them.
struct DailyChallengeData {
    struct PlayedChallenge {
        /// See `dates::DateId`.
        std::string date;
        /// Of the level.
        std::string id;
        bool completed = false;

        void Fields(Archive& archive);
    };

    std::vector<PlayedChallenge> PlayedChallenges;
    /// Month ids, in the order they were earned.
    std::vector<std::string> PendingRewards;
    std::vector<std::string> CollectedRewards;
    /// UTC seconds; 0 is never.
    std::int64_t LastOpenedTimestamp = 0;
    /// How `date` is written. Saves that lack it are of the first form, where November and December did not pad
    /// their days.
    int DateIdForm = kPaddedDateIds;

    static constexpr int kUnpaddedDateIds = 1;
    static constexpr int kPaddedDateIds = 2;

    void Fields(Archive& archive);
    /// Brings a save of the first form up to date.
    void Validate();

    /// Null for a day that was never started.
    const PlayedChallenge* GetPlayedChallenge(CalendarDate date) const;
    /// Empty for a day that was never started.
    std::string GetLevelId(CalendarDate date) const;
    bool IsCompleted(CalendarDate date) const;
    int DaysCompleted(CalendarDate date) const;
    bool IsMonthCompleted(CalendarDate date) const;

    /// Unless the day has a record already.
    void AddPlayedChallenge(CalendarDate date, std::string levelId);
    /// Completing the last open day of a month earns its trophy.
    void CompleteChallenge(CalendarDate date);
    void CollectPendingRewards();

private:
    /// A month that reads as completed and has no trophy gets one.
    void GrantMissedTrophies();
};

using DailyChallengeDataVariable = ReactiveVariable<DailyChallengeData>;

} // namespace zolvane
