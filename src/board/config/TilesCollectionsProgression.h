/*
 * Finds the tile collection for a level by walking a configured list of level brackets. The list
 * and its brackets are read through `Fields`, and the resulting name is the kind of key that
 * `TilesCollectionsDefinition` looks up.
 */
#pragma once

#include "framework/remote/Configurable.h"

#include <string>
#include <vector>

namespace zolvane {

/// Which tile collection each progression level uses.
struct TilesCollectionsProgression {
    static constexpr std::string_view kRemoteKey = "tiles_collections_progression";

    struct Collection {
        int level_bracket_start = 0;
        /// Inclusive.
        int level_bracket_end = 0;
        std::string tiles_collection_name;

        void Fields(Archive& archive) {
            // These strings are the field names in the stored data, so renaming one cuts it off
            // from existing configs.
            archive.Field("level_bracket_start", level_bracket_start);
            archive.Field("level_bracket_end", level_bracket_end);
            archive.Field("tiles_collection_name", tiles_collection_name);
        }
    };

    std::vector<Collection> progression;

    /// That of the first bracket that holds the level; empty when none does.
    std::string GetTilesCollectionName(int level) const {
        // List order decides where brackets overlap: with 1 to 10 before 10 to 20, level 10 gets
        // the first. Level 21 gets an empty name.
        for (const Collection& bracket : progression)
            if (bracket.level_bracket_start <= level && level <= bracket.level_bracket_end)
                return bracket.tiles_collection_name;
        return {};
    }

    void Fields(Archive& archive) { archive.Field("progression", progression); }
};

using TilesCollectionsProgressionVariable_Configurable = Configurable<TilesCollectionsProgression>;

} // namespace zolvane
