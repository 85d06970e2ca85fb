#pragma once

#include "framework/variables/ReactiveVariable.h"

#include <cstdint>

namespace zolvane {

/// The adventure event that is on, or was last. Levels count from 1; times are seconds of the local clock.
struct AdventureEventData {
    static constexpr int kMaxLevels = 100;

    std::string Id;
    std::string ProgressionId;
    /// A key of its own for its texts, when it has one.
    std::string SpecialId;
    /// The next to play; past the last once they are all won.
    int Level = 1;
    int MaxReachedLevel = 0;
    int TotalLevels = 0;
    /// Where the map last showed the player.
    int AnimationLevel = 0;
    int ClaimedRewardsLevel = 0;
    int ClaimedStickerLevel = 0;
    /// Its map has been seen.
    bool IsOpened = false;
    bool IsNewEventPopupShown = false;
    bool IsPostcardInfoShown = false;
    std::int64_t StartTimestamp = 0;
    std::int64_t EndTimestamp = 0;
    std::string Background;
    std::string FloatingItem;
    std::vector<std::string> FloatingItems;

    bool IsEmpty() const { return Id.empty(); }
    bool IsCompleted() const { return !IsEmpty() && MaxReachedLevel >= TotalLevels; }

    void Fields(Archive& archive);
    void Validate() const;
};

using AdventureEventDataVariable = ReactiveVariable<AdventureEventData>;
/// The events whose postcards are complete, in the order they were finished.
using AdventurePostcardsVariable = ReactiveVariable<std::vector<std::string>>;

} // namespace zolvane
