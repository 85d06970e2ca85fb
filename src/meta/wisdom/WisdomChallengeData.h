#pragma once

#include "engine/storage/Record.h"
#include "framework/config/WisdomChallengeConfig.h"
#include "framework/variables/ReactiveVariable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolvane {

struct WisdomChallengeAssets;

enum class FeatureState { Locked, InProgress, Ended, Cooldown };

/// The saved record of the wisdom challenge.
struct WisdomChallengeData {
    static constexpr int kPieceCount = 12;

    struct PlayedChallenge {
        /// One piece.
        struct Tile {
            int Id = 0;
            /// Its share of the draw. It falls each time the piece is found.
            int Weight = 0;
            bool IsRare = false;
            bool IsCollected = false;
            /// Times found, the first included.
            int Count = 0;

            void Fields(Archive& archive);
        };

        std::string id;
        /// Since the last duplicates chest.
        int duplicates = 0;
        std::vector<Tile> tiles;
        bool StartPopupShown = false;
        bool EndPopupShown = false;
        bool RewardsClaimed = false;
        /// Timestamps of the local clock; 0 until set.
        std::int64_t StartTime = 0;
        std::int64_t EndTime = 0;

        bool IsStarted() const { return !tiles.empty(); }
        bool IsEnded() const { return EndTime > 0; }
        bool IsCompleted() const;
        bool HasAnyTileToCollect() const;
        int TotalFound() const;

        void Fields(Archive& archive);
        void Validate() const;
    };

    FeatureState State = FeatureState::Locked;
    /// The event that runs, has just ended, or starts after the cooldown. Empty for none.
    std::string EventId;
    std::string PreviousEventId;
    /// In the order they started.
    std::vector<PlayedChallenge> PlayedChallenges;
    /// Of the current event. Not saved.
    const WisdomChallengeAssets* Assets = nullptr;

    bool IsLocked() const { return State == FeatureState::Locked; }
    bool IsInProgress() const { return State == FeatureState::InProgress; }
    bool IsEnded() const { return State == FeatureState::Ended; }
    bool IsInCooldown() const { return State == FeatureState::Cooldown; }

    /// Deals the event's pieces, unless it has been played before.
    PlayedChallenge& StartChallenge(const WisdomChallengeConfig::EventData& event);
    void ResetAssets() { Assets = nullptr; }

    void Fields(Archive& archive);
    void Validate() const;
};

using PlayedChallenge = WisdomChallengeData::PlayedChallenge;
using WisdomPiece = PlayedChallenge::Tile;
using WisdomChallengeDataVariable = ReactiveVariable<WisdomChallengeData>;

} // namespace zolvane
