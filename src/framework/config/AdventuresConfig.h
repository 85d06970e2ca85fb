#pragma once

#include "framework/remote/Configurable.h"

#include <algorithm>

namespace zolvane {

/// The adventure events, which run one after another. Times are in seconds.
struct AdventuresConfig {
    static constexpr std::string_view kRemoteKey = "adventures";
    static constexpr int kMaxDuration = 60 * 24 * 3600;

    struct Event {
        std::string id;
        /// Names the entry of the adventures' progression record, and through it the level progression.
        std::string progression_id;
        /// The map's scenery and the postcard's picture.
        std::string background;
        /// The picture of the floating items of its levels.
        std::string floating_item;
        /// What else drifts over its map.
        std::vector<std::string> floating_items;
        /// The key of the tale that its postcard tells.
        std::string tale;
        int duration = 0;

        void Fields(Archive& archive) {
            archive.Field("id", id);
            archive.Field("progression_id", progression_id);
            archive.Field("background", background);
            archive.Field("floating_item", floating_item);
            archive.Field("floating_items", floating_items);
            archive.Field("tale", tale);
            archive.Field("duration", duration);
        }
    };

    bool enabled = false;
    /// As the player sees it, counted from 1.
    int min_level = 0;
    /// Between the end of one event and the start of the next.
    int pause = 0;
    std::vector<Event> events;

    /// Null if no event has that id.
    const Event* GetEvent(std::string_view id) const {
        const auto found = std::ranges::find(events, id, &Event::id);
        return found == events.end() ? nullptr : &*found;
    }

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("min_level", min_level);
        archive.Field("pause", pause);
        archive.Field("events", events);
    }

    void Validate() const {
        if (pause < 0 || pause > kMaxDuration)
            throw RecordError("pause is out of range");
        for (const Event& event : events)
            if (event.id.empty() || event.duration < 1 || event.duration > kMaxDuration)
                throw RecordError("an event needs an id and a duration in range");
    }
};

using AdventuresVariable_Configurable = Configurable<AdventuresConfig>;

} // namespace zolvane
