#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// A race over a few levels against four simulated rivals. All times are in seconds.
struct RiverRaceConfig {
    static constexpr std::string_view kRemoteKey = "river_race";
    static constexpr int kMaxLevels = 50;
    static constexpr int kMaxDuration = 30 * 24 * 3600;

    /// A kind of rival; see `RiverRaceData::PlayerInfo`. The rivals of a race take these in turn.
    struct Opponent {
        int pace_min = 240;
        int pace_max = 240;
        int advance_chance = 70;
        int lose_chance = 3;
        std::vector<int> playtime;
        int playtime_period = 3600;

        void Fields(Archive& archive) {
            archive.Field("pace_min", pace_min);
            archive.Field("pace_max", pace_max);
            archive.Field("advance_chance", advance_chance);
            archive.Field("lose_chance", lose_chance);
            archive.Field("playtime", playtime);
            archive.Field("playtime_period", playtime_period);
        }
    };

    bool active = false;
    /// As the player sees it, counted from 1.
    int min_level = 0;
    int duration = 0;
    int cooldown = 0;
    int levels_per_race = 0;
    ItemEntryArray prize_1st;
    ItemEntryArray prize_2nd;
    ItemEntryArray prize_3rd;
    /// For reaching the finish behind the first three.
    ItemEntryArray prize_participation;
    std::vector<Opponent> opponents_balancing;

    const ItemEntryArray& PrizeFor(int position) const {
        return position == 1 ? prize_1st : position == 2 ? prize_2nd : position == 3 ? prize_3rd : prize_participation;
    }

    void Fields(Archive& archive) {
        archive.Field("active", active);
        archive.Field("min_level", min_level);
        archive.Field("duration", duration);
        archive.Field("cooldown", cooldown);
        archive.Field("levels_per_race", levels_per_race);
        archive.Field("prize_1st", prize_1st);
        archive.Field("prize_2nd", prize_2nd);
        archive.Field("prize_3rd", prize_3rd);
        archive.Field("prize_participation", prize_participation);
        archive.Field("opponents_balancing", opponents_balancing);
    }

    void Validate() const {
        if (active && (levels_per_race < 1 || levels_per_race > kMaxLevels))
            throw RecordError("levels_per_race is out of range");
        if (active && (duration < 1 || duration > kMaxDuration))
            throw RecordError("duration is out of range");
    }
};

using RiverRaceVariable_Configurable = Configurable<RiverRaceConfig>;

} // namespace zolvane
