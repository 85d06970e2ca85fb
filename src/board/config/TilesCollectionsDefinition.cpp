/*
 * Answers which tile set a face should use in a named collection, and which sets that collection
 * needs. Lookups go from the name to a collection and from there to the list of weighted choices
 * for a tile type. `GetTileSet` draws by weight and can fall back to a draw that excludes the
 * standard faces. An empty string stands for the standard faces in the results, although the
 * config spells them `kRegular`.
 */
#include "board/config/TilesCollectionsDefinition.h"

#include "board/random/Chance.h"
#include "framework/util/ListExtensions.h"

#include <span>

namespace zolvane {

namespace {

using Probability = TilesCollectionsDefinition::Probability;
constexpr std::string_view kRegular = TilesCollectionsDefinition::kRegular;

std::string DrawByWeight(std::span<const Probability> choices) {
    // The draw is reduced by one weight after another, and the choice that takes it below zero
    // wins. With regular 70 and a set of 30, a draw of 75 becomes 5, then -25, so the set is
    // chosen; a draw of 69 becomes -1 at once and gives regular.
    std::int64_t draw = RandomRange(0, TotalWeight(choices, &Probability::probability));
    for (const Probability& choice : choices) {
        draw -= choice.probability;
        if (draw < 0)
            return choice.id == kRegular ? "" : choice.id;
    }
    // An empty list ends here, with the same result as a draw of the standard faces.
    return {};
}

std::string DrawAnySet(std::span<const Probability> choices) {
    std::vector<std::string> sets;
    // Weights matter here only in being above zero. A set listed with 0 stays out, even when a set
    // is being forced.
    for (const Probability& choice : choices)
        if (choice.id != kRegular && choice.probability > 0)
            sets.push_back(choice.id);
    return sets.empty() ? "" : ListExtensions::Random(sets);
}

} // namespace

void TilesCollectionsDefinition::Probability::Fields(Archive& archive) {
    archive.Field("id", id);
    archive.Field("probability", probability);
}

void TilesCollectionsDefinition::Limit::Fields(Archive& archive) {
    archive.Field("id", id);
    archive.Field("limit", limit);
}

void TilesCollectionsDefinition::Collection::Fields(Archive& archive) {
    archive.Field("tiles_collection_id", tiles_collection_id);
    archive.Field("tiles_collection_name", tiles_collection_name);
    archive.Field("tiles_collection_limits", tiles_collection_limits);
    // The per-type lists are fields of the same record as the three above, not of a nested one.
    PerTileType::Fields(archive);
}

std::vector<std::string> TilesCollectionsDefinition::Collection::UsedTileSets() const {
    std::vector<std::string> sets;
    // Sets are listed once, in order of first appearance. Weights are not looked at, so a set with
    // weight 0 is included.
    for (const TileType type : GameData::CatalogueTypes)
        for (const Probability& choice : For(type))
            if (choice.id != kRegular && !ListExtensions::Contains(sets, choice.id))
                sets.push_back(choice.id);
    return sets;
}

const TilesCollectionsDefinition::Collection*
TilesCollectionsDefinition::GetCollectionDefinition(std::string_view name) const {
    // The pointer leads into `definitions` and must not be kept across a change to that vector.
    return ListExtensions::FindBy(definitions, &Collection::tiles_collection_name, name);
}

int TilesCollectionsDefinition::GetLimitsPercent(std::string_view name, std::string_view tileSetId) const {
    const Collection* collection = GetCollectionDefinition(name);
    const Limit* limit =
        collection ? ListExtensions::FindBy(collection->tiles_collection_limits, &Limit::id, tileSetId) : nullptr;
    // Without a collection or a limit of its own, a set may fill the whole board.
    return limit ? limit->limit : kWholeBoardPercent;
}

std::vector<std::string> TilesCollectionsDefinition::GetUsedTileSetsIds(std::string_view name) const {
    const Collection* collection = GetCollectionDefinition(name);
    return collection ? collection->UsedTileSets() : std::vector<std::string>();
}

std::string TilesCollectionsDefinition::GetTileSet(std::string_view name, TileType tileType,
                                                   bool forceCollection) const {
    const Collection* collection = GetCollectionDefinition(name);
    if (!collection)
        return {};
    const std::string set = DrawByWeight(collection->For(tileType));
    // The second draw happens only if the first gave the standard faces. If the type has no other
    // usable set, the result is still empty.
    return set.empty() && forceCollection ? DrawAnySet(collection->For(tileType)) : set;
}

} // namespace zolvane
