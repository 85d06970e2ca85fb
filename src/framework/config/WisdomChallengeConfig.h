/*
 * Describes the wisdom challenge in one remote record: settings shared by the whole challenge, and
 * a list of events with numbers of their own. `GetData` picks an event by id, so ids should be
 * unique.
 */
#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// When the wisdom challenge opens, its events and their rewards.
struct WisdomChallengeConfig {
    static constexpr std::string_view kRemoteKey = "wisdom_challenge";

    struct EventData {
        std::string id;
        // In whole hours, like `cooldown_hours`, whereas `RiverRaceConfig` gives its times in
        // seconds.
        int duration_hours = 0;
        int rare_tiles_count = 0;
        // The two weights are the only event numbers that do not start at 0. By default the
        // regular one is ten times the rare one.
        int weight_regular = 10;
        int weight_rare = 1;
        int duplicates_for_reward = 0;

        void Fields(Archive& archive) {
            archive.Field("id", id);
            archive.Field("duration_hours", duration_hours);
            archive.Field("rare_tiles_count", rare_tiles_count);
            archive.Field("weight_regular", weight_regular);
            archive.Field("weight_rare", weight_rare);
            archive.Field("duplicates_for_reward", duplicates_for_reward);
        }
    };

    bool enabled = false;
    int unlock_level = 0;
    int cooldown_hours = 0;
    // Both reward lists belong to the challenge, not to an event, so all events share them.
    ItemEntryArray event_rewards;
    ItemEntryArray duplicates_chest_rewards;
    std::vector<EventData> events;

    /// Null if no event has that id.
    const EventData* GetData(std::string_view id) const;

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("unlock_level", unlock_level);
        archive.Field("cooldown_hours", cooldown_hours);
        archive.Field("event_rewards", event_rewards);
        archive.Field("duplicates_chest_rewards", duplicates_chest_rewards);
        archive.Field("events", events);
    }
};

using WisdomChallengeVariable_Configurable = Configurable<WisdomChallengeConfig>;

} // namespace zolvane
