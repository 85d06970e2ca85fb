#pragma once

#include "framework/variables/ReactiveVariable.h"

#include <cstdint>

namespace zolvane {

enum class RiverRaceState { NotAvailable, New, InProgress, Finished, Cooldown };

/// The races of the recent past, and the one that is on. Times are unix seconds.
struct RiverRaceData {
    /// The player and the rivals.
    static constexpr int kPlayerCount = 5;

    struct PlayerInfo {
        static constexpr int kLocalId = 0;

        /// A rival's picks its name.
        int Id = kLocalId;
        int CompletedLevels = 0;
        /// Its place, from 1.
        int Position = 1;
        /// Where on the river its boat was last seen, in levels.
        int PreviousPosition = 0;
        /// Out of the race.
        bool Failed = false;
        /// Its dropping out has been seen.
        bool Animated = false;
        std::int64_t CompletedLevelTime = 0;

        /// A rival has a turn every so many seconds.
        int Pace = 0;
        /// The percentages of turns in which it drops out, and otherwise wins a level.
        int LoseChance = 0;
        int AdvanceChance = 0;
        /// For how many seconds it plays at the start of each period, before it rests. The list repeats; with none it
        /// never rests.
        std::vector<int> Playtime;
        /// The turns that have passed, played or rested.
        int PlaytimeIndex = 0;
        int PlaytimePeriod = 0;

        bool IsLocal() const { return Id == kLocalId; }
        void Fields(Archive& archive);
    };

    struct PlayedEvent {
        std::vector<PlayerInfo> Players;
        int Levels = 0;
        bool StartPopupShown = false;
        bool EndPopupShown = false;
        bool RewardsClaimed = false;
        std::int64_t StartTime = 0;
        std::int64_t EndTime = 0;

        const PlayerInfo& LocalPlayer() const;
        PlayerInfo& LocalPlayer();
        bool HasFinished(const PlayerInfo& player) const { return player.CompletedLevels >= Levels; }

        void Fields(Archive& archive);
        void Validate() const;
    };

    RiverRaceState State = RiverRaceState::NotAvailable;
    bool InfoPopupShown = false;
    /// Oldest first. Never empty in any state but `NotAvailable`.
    std::vector<PlayedEvent> PlayedEvents;

    bool HasEvent() const { return !PlayedEvents.empty(); }
    bool IsFinished() const { return State == RiverRaceState::Finished; }
    const PlayedEvent& ActiveEvent() const { return PlayedEvents.back(); }
    PlayedEvent& ActiveEvent() { return PlayedEvents.back(); }

    void Fields(Archive& archive);
    void Validate() const;
};

using RiverRaceDataVariable = ReactiveVariable<RiverRaceData>;

} // namespace zolvane
