#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/remote/Configurable.h"

#include <algorithm>

namespace zolvane {

/// The path of each adventure: how many levels, and what waits along it.
struct AdventuresProgressionConfig {
    static constexpr std::string_view kRemoteKey = "adventures_progression";
    static constexpr int kMaxLevels = 100;

    struct Reward {
        int level = 0;
        ItemEntryArray rewards;

        void Fields(Archive& archive) {
            archive.Field("level", level);
            archive.Field("rewards", rewards);
        }
    };

    struct Sticker {
        int level = 0;
        std::string id;

        void Fields(Archive& archive) {
            archive.Field("level", level);
            archive.Field("id", id);
        }
    };

    struct ProgressionData {
        /// The level progression that its levels are made from.
        std::string id;
        int total_levels = 0;
        /// By level, each paid once the level is won.
        std::vector<Reward> rewards;
        /// By level; together they make the postcard.
        std::vector<Sticker> stickers;

        /// Null if the level has none.
        const ItemEntryArray* RewardFor(int level) const {
            const auto found = std::ranges::find(rewards, level, &Reward::level);
            return found == rewards.end() ? nullptr : &found->rewards;
        }
        const Sticker* StickerFor(int level) const {
            const auto found = std::ranges::find(stickers, level, &Sticker::level);
            return found == stickers.end() ? nullptr : &*found;
        }

        void Fields(Archive& archive) {
            archive.Field("id", id);
            archive.Field("total_levels", total_levels);
            archive.Field("rewards", rewards);
            archive.Field("stickers", stickers);
        }
    };

    std::vector<ProgressionData> data;

    /// Null if none has that id.
    const ProgressionData* GetData(std::string_view id) const {
        const auto found = std::ranges::find(data, id, &ProgressionData::id);
        return found == data.end() ? nullptr : &*found;
    }

    void Fields(Archive& archive) { archive.Field("data", data); }

    void Validate() const {
        for (const ProgressionData& progression : data)
            if (progression.total_levels < 1 || progression.total_levels > kMaxLevels)
                throw RecordError("an adventure's length is out of range");
    }
};

using AdventuresProgressionVariable_Configurable = Configurable<AdventuresProgressionConfig>;

} // namespace zolvane
