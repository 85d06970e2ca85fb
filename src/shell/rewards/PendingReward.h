#pragma once

#include "framework/items/ItemEntry.h"

namespace zolvane {

/// What a reward comes out of. Stored as its number.
enum class RewardViewType { GiftBox, Chest, RiverRace, LevelChest };

/// A reward that has been earned and not yet granted.
struct PendingReward {
    RewardViewType viewType = RewardViewType::GiftBox;
    ItemEntryArray rewards;
    /// Where it was earned: the source of its grant.
    std::string placement;

    void Fields(Archive& archive) {
        archive.Field("viewType", viewType);
        archive.Field("rewards", rewards);
        archive.Field("placement", placement);
    }

    bool operator==(const PendingReward&) const = default;
};

using PendingRewardsVariable = ReactiveVariable<std::vector<PendingReward>>;

} // namespace zolvane
