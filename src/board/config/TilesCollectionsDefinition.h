#pragma once

#include "board/config/PerTileType.h"
#include "framework/remote/Configurable.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// A tile set is another series of pictures for the faces. A collection says how sets are mixed into a board.
struct TilesCollectionsDefinition {
    static constexpr std::string_view kRemoteKey = "tiles_collections_definition";

    /// The id that stands for the standard faces.
    static constexpr std::string_view kRegular = "regular";
    static constexpr int kWholeBoardPercent = 100;

    struct Probability {
        std::string id;
        int probability = 0;

        void Fields(Archive& archive);
    };

    struct Limit {
        std::string id;
        /// In percent of the board's tiles.
        int limit = 0;

        void Fields(Archive& archive);
    };

    struct Collection : PerTileType<Probability> {
        int tiles_collection_id = 0;
        std::string tiles_collection_name;
        std::vector<Limit> tiles_collection_limits;

        /// The sets whose pictures must be loaded.
        std::vector<std::string> UsedTileSets() const;

        void Fields(Archive& archive);
    };

    std::vector<Collection> definitions;

    /// Null for an unknown name.
    const Collection* GetCollectionDefinition(std::string_view name) const;
    int GetLimitsPercent(std::string_view name, std::string_view tileSetId) const;
    std::vector<std::string> GetUsedTileSetsIds(std::string_view name) const;
    /// Draws the set for a face of that type; empty for the standard faces. `forceCollection` avoids those if it can.
    std::string GetTileSet(std::string_view name, TileType tileType, bool forceCollection) const;

    void Fields(Archive& archive) { archive.Field("definitions", definitions); }
};

using TilesCollectionsDefinitionVariable_Configurable = Configurable<TilesCollectionsDefinition>;

} // namespace zolvane
