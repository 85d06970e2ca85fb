/*
 * Describes a level progression as two lists of the same entry type, filled from a remote record
 * through nested `Fields` calls. `GetProgressionData` looks in the opening first and turns to the
 * repeating list only when no id there matches.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// What each level is made from: a fixed opening, then a list that repeats without end.
struct LevelsProgressionData {
    static constexpr std::string_view kRemoteKey = "levels_progression";

    // Four independent lists, all empty by default, which each progression entry carries as its
    // nested `effect_tiles` record.
    struct EffectTilesData {
        std::vector<int> memory;
        std::vector<int> firework;
        std::vector<int> target_tiles_pairs;
        std::vector<int> floating_items;

        void Fields(Archive& archive) {
            archive.Field("memory", memory);
            archive.Field("firework", firework);
            archive.Field("target_tiles_pairs", target_tiles_pairs);
            archive.Field("floating_items", floating_items);
        }
    };

    struct ProgressionData {
        // Compared with the level in `onboarding` only. In `after_onboarding` the position decides
        // and this number is not looked at.
        int id = 0;
        std::string type;
        std::vector<int> levels;
        std::vector<int> buckets;
        int tile_scheme = 0;
        std::string difficulty;
        std::string objective;
        std::string tutorial;
        bool highlight_free_tile = false;
        std::string force_difficulty_label;
        EffectTilesData effect_tiles;
        std::string collection_name;

        void Fields(Archive& archive) {
            archive.Field("id", id);
            archive.Field("type", type);
            archive.Field("levels", levels);
            archive.Field("buckets", buckets);
            archive.Field("tile_scheme", tile_scheme);
            archive.Field("difficulty", difficulty);
            archive.Field("objective", objective);
            archive.Field("tutorial", tutorial);
            archive.Field("highlight_free_tile", highlight_free_tile);
            archive.Field("force_difficulty_label", force_difficulty_label);
            archive.Field("effect_tiles", effect_tiles);
            archive.Field("collection_name", collection_name);
        }
    };

    std::string variation_id;
    // Ids should run from 1 without gaps, because the repeat is counted from the list's size. With
    // 10 entries whose ids are 1 to 9 and 11, level 10 gets the first repeating entry and level 12
    // the second.
    std::vector<ProgressionData> onboarding;
    // Order matters here, as it is the order of play. `GetProgressionData` returns pointers into
    // these lists, so do not keep one across a change to them.
    std::vector<ProgressionData> after_onboarding;

    /// Null if the opening has no such level and nothing follows the opening.
    const ProgressionData* GetProgressionData(int level) const;

    void Fields(Archive& archive) {
        archive.Field("variation_id", variation_id);
        archive.Field("onboarding", onboarding);
        archive.Field("after_onboarding", after_onboarding);
    }
};

using LevelsProgressionVariable_Configurable = Configurable<LevelsProgressionData>;

} // namespace zolvane
