/*
 * Holds the grove's settings as one record under a single remote key. Fields hands the members to
 * the archive by name, and each nested expansion describes its own members in the same way. By
 * default the switches are off, the numbers zero and the lists empty.
 */
#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// When the grove opens, and what its upgrades and expansions cost and give.
struct HarmonyGroveConfig {
    static constexpr std::string_view kRemoteKey = "harmony_grove";

    struct Expansion {
        std::string id;
        int tiles_required = 0;
        // Kept apart from the list, so rewards can be filled in while this is off.
        bool rewards_enabled = false;
        ItemEntryArray rewards;

        void Fields(Archive& archive) {
            archive.Field("id", id);
            archive.Field("tiles_required", tiles_required);
            archive.Field("rewards_enabled", rewards_enabled);
            archive.Field("rewards", rewards);
        }
    };

    bool enabled = false;
    bool enabled_adventures = false;
    int unlock_level = 0;
    int unlock_level_icon = 0;
    // Upgrade costs form a plain list here, whereas each expansion carries its own cost.
    std::vector<int> tiles_required_for_upgrade;
    std::vector<Expansion> expansions;
    // Upgrade rewards have a switch and an unlock level of their own, and nothing here ties them
    // to the grove's.
    bool rewards_upgrade_enabled = false;
    int rewards_upgrade_unlock_level = 0;
    ItemEntryArray rewards_upgrade;

    /// Null if no expansion has that id.
    const Expansion* GetData(std::string_view id) const;

    // A new member has to be named here as well, or the archive never sees it and it keeps its
    // default.
    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("enabled_adventures", enabled_adventures);
        archive.Field("unlock_level", unlock_level);
        archive.Field("unlock_level_icon", unlock_level_icon);
        archive.Field("tiles_required_for_upgrade", tiles_required_for_upgrade);
        archive.Field("expansions", expansions);
        archive.Field("rewards_upgrade_enabled", rewards_upgrade_enabled);
        archive.Field("rewards_upgrade_unlock_level", rewards_upgrade_unlock_level);
        archive.Field("rewards_upgrade", rewards_upgrade);
    }
};

using HarmonyGroveVariable_Configurable = Configurable<HarmonyGroveConfig>;

} // namespace zolvane
