/*
 * Turns one text line into a checked level. The fields between "|" are the id, the seeds, the
 * faces, one group for each face and then one field for each layer of cells. The constructor keeps
 * the line and reads its id, parsing fills the lists, and a config call sets the type and the
 * faces to draw from. The type helps decide whether the level is dynamic, so the effect counts
 * come last and the checks run again once it is set.
 */
#include "board/levels/LevelData.h"

#include "board/config/TilesSchemes.h"
#include "board/levels/LevelLine.h"
#include "board/random/Chance.h"
#include "board/tiles/TileData.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace zolvane {

using LevelLine::ParseInt;
using LevelLine::Split;

namespace {

constexpr size_t kFacesField = 2;
constexpr size_t kFirstGroupField = 3;

constexpr int kFrozenSeedsOffset = 5;
constexpr int kDrawnSeedLimit = 99999;

// A cell is written as code * 100000 + y * 100 + x, where a code above 0 is an effect's value plus 1.
constexpr int kEffectUnit = 100000;
constexpr int kRowUnit = 100;

// `Clear` makes an entry for each of these and `ParseLayer` looks an effect up among the entries,
// so an effect that is not listed here is dropped while its cell stays.
constexpr std::array kEffects{TileEffect::Frozen, TileEffect::Memory, TileEffect::Firework, TileEffect::Target,
                              TileEffect::FloatingItem};

/// From [min, max]; 0 when the range is not given.
int DrawCount(const std::vector<int>& range) {
    // Capping the maximum before adding 1 keeps a huge configured value from overflowing: {2,
    // 5000} draws from 2 to 600.
    return range.size() < 2 ? 0 : RandomRange(range[0], std::min(range[1], LevelData::kMaxTiles) + 1);
}

} // namespace

LevelError::LevelError(std::string_view levelId, std::string_view reason)
    : std::runtime_error(fmt::format("Level {:.20}: {}", levelId, reason)) {}

// `Id` is declared before `_rawData`, so it is read before the line is moved away. Id "120034"
// gives bucket 12; an id of up to four characters leaves the bucket at 0.
LevelData::LevelData(std::string line, LevelDifficulty difficulty)
    : Id(LevelLine::GetId(line)), Difficulty(difficulty), _rawData(std::move(line)) {
    Clear();
    if (const std::string_view bucket = LevelLine::BucketText(Id); !bucket.empty())
        Bucket = ParseNumber(bucket, "bucket");
}

void LevelData::Clear() {
    TilesScheme = 0;
    TilesInScheme.clear();
    Tiles.clear();
    TilePositions.clear();
    MatchIndexes.clear();
    TilesCollectionName.clear();
    ProgressionId.clear();
    for (const TileEffect effect : kEffects)
        EffectTilePositions[effect].clear();
}

void LevelData::ParseLevelData(LevelObjective objective) {
    Clear();
    const std::vector<std::string_view> fields = Split(_rawData, '|');
    if (fields.size() <= kFacesField)
        throw LevelError(Id, "it has no cells");
    Seed = StoredSeed(SeedSlot(Difficulty, objective));
    // A stored -1 counts as no seed, just like an empty slot.
    if (Seed == kNoSeed)
        Seed = DrawSeed();

    // Entries that are not numbers are skipped, so an empty field gives no faces, hence no groups
    // and a dynamic level.
    for (const std::string_view entry : Split(fields[kFacesField], ';'))
        if (const std::optional<int> tileId = ParseInt(entry))
            Tiles.push_back(GameData::GetTileDataById(*tileId));

    // With 2 faces, the groups are fields 3 and 4 and the layers start at field 5.
    const size_t firstLayerField = kFirstGroupField + Tiles.size();
    if (fields.size() < firstLayerField)
        throw LevelError(Id, "it has fewer groups than faces");
    for (size_t field = kFirstGroupField; field < firstLayerField; ++field) {
        std::vector<int>& group = MatchIndexes.emplace_back();
        // Stricter than the faces and cells: an empty entry throws here.
        for (const std::string_view entry : Split(fields[field], ';'))
            group.push_back(ParseNumber(entry, "group index"));
    }

    // The layer number is the position of the field, so an empty field still takes up a layer.
    for (size_t field = firstLayerField; field < fields.size(); ++field)
        ParseLayer(fields[field], static_cast<int>(field - firstLayerField));
    Validate();
}

int LevelData::ParseNumber(std::string_view text, std::string_view what) const {
    const std::optional<int> number = ParseInt(text);
    if (!number)
        throw LevelError(Id, fmt::format("the {} \"{:.20}\" is not a whole number", what, text));
    return *number;
}

int LevelData::SeedSlot(LevelDifficulty difficulty, LevelObjective objective) {
    return static_cast<int>(difficulty) + (objective == LevelObjective::frozen_tiles ? kFrozenSeedsOffset : 0);
}

int LevelData::DrawSeed() {
    // Zero or more, since a negative seed would mean an unseeded shuffle.
    return RandomRange(0, kDrawnSeedLimit);
}

int LevelData::StoredSeed(int slot) const {
    const std::vector<std::string_view> seeds = LevelLine::SeedsOf(_rawData);
    // The simulator ends its list with a comma.
    const bool isOpen = slot < 0 || slot >= std::ssize(seeds) || seeds[slot].empty();
    return isOpen ? kNoSeed : ParseNumber(seeds[slot], "seed");
}

void LevelData::ParseLayer(std::string_view field, int layer) {
    for (const std::string_view entry : Split(field, ';')) {
        const std::optional<int> code = ParseInt(entry);
        if (!code)
            continue;
        // 200904 is x 4, y 9 with the effect of value 1. A plain 904 is the same place with value
        // -1, which stands for no effect.
        const int place = *code % kEffectUnit;
        const Vec3Int& cell = TilePositions.emplace_back(place % kRowUnit, place / kRowUnit % kRowUnit, layer);
        const auto effect = EffectTilePositions.find(static_cast<TileEffect>(*code / kEffectUnit - 1));
        if (effect != EffectTilePositions.end())
            effect->second.push_back(cell);
    }
}

void LevelData::Validate() const {
    const auto count = std::ssize(TilePositions);
    if (count == 0)
        throw LevelError(Id, "it has no cells");
    // This limit comes before the pairwise search below, whose work grows with the square of the
    // count.
    if (count > kMaxTiles)
        throw LevelError(Id, fmt::format("its {} cells are more than the {} a board can hold", count, kMaxTiles));
    // Extents run from 0 to the furthest cell, so one falls below 1 when all cells have a negative
    // coordinate on that axis.
    if (Width() < 1 || Height() < 1)
        throw LevelError(Id, "all its cells lie outside the grid");
    if (IsDynamicLevel() && count % kMatchSize != 0)
        throw LevelError(Id, fmt::format("its {} cells are not a multiple of {}", count, kMatchSize));

    for (auto cell = TilePositions.begin(); cell != TilePositions.end(); ++cell)
        if (std::find(TilePositions.begin(), cell, *cell) != cell)
            throw LevelError(Id, fmt::format("two tiles stand on x {}, y {} of layer {}", cell->x, cell->y, cell->z));

    for (const std::vector<int>& group : MatchIndexes)
        for (const int index : group)
            if (index < 0 || index >= count)
                throw LevelError(Id, fmt::format("the group index {} is out of range for {} cells", index, count));
}

void LevelData::InitializeConfigs(LevelType levelType, int tilesScheme) {
    TilesScheme = tilesScheme;
    TilesInScheme = GameData::GetAllTiles();
    Type = levelType;
    // The type must be set by now: a line with groups becomes dynamic as `Generated`, and its cell
    // count must then be a multiple of `kMatchSize`.
    Validate();
}

void LevelData::InitializeConfigs(LevelType levelType, int tilesScheme, std::string progressionId,
                                  LevelObjective objective, std::string tilesCollectionName) {
    InitializeConfigs(levelType, tilesScheme);
    ProgressionId = std::move(progressionId);
    Objective = objective;
    TilesCollectionName = std::move(tilesCollectionName);
}

void LevelData::InitializeConfigs(const ProgressionData& entry, const TilesSchemes& schemes) {
    InitializeConfigs(GameData::ParseLevelType(entry.type), entry.tile_scheme);
    TilesInScheme = schemes.GetTilesInScheme(entry.tile_scheme);
    TutorialId = entry.tutorial;
    ForceHighlightFreeTile = entry.highlight_free_tile;
}

// Asks for the type, so call it after `InitializeConfigs`. A null argument leaves its counts or
// weights as they were, and a level that is not dynamic keeps them all.
void LevelData::InitializeEffectTiles(const ProgressionData* entry, const EffectTilesParameters* parameters,
                                      const BucketData* bucket) {
    if (!IsDynamicLevel())
        return;
    if (entry) {
        MemoryTilesCount = DrawCount(entry->effect_tiles.memory);
        FireworkPairsCount = DrawCount(entry->effect_tiles.firework);
        TargetPairsCount = DrawCount(entry->effect_tiles.target_tiles_pairs);
        FloatingItemsCount = DrawCount(entry->effect_tiles.floating_items);
    }
    if (parameters) {
        MemoryTilesWeights = parameters->memory_tiles_weights;
        TargetTilesWeights = parameters->target_tiles_weights;
        FloatingItemsWeights = parameters->floating_items_weights;
    }
    if (bucket)
        FrozenTilesCount = bucket->FrozenTiles;
}

float LevelData::Width() const {
    return Extent(0);
}

float LevelData::Height() const {
    return Extent(1);
}

// Cells lie on a grid of half tiles, and a tile spans two steps: a furthest x of 4 gives 4 * 0.5 +
// 1 = 3 tiles. The extent counts from 0, not from the nearest cell.
float LevelData::Extent(int axis) const {
    if (TilePositions.empty())
        throw LevelError(Id, "it has no cells");
    const Vec3Int last = std::ranges::max(TilePositions, {}, [&](const Vec3Int& cell) { return cell[axis]; });
    return static_cast<float>(last[axis]) * 0.5f + 1;
}

} // namespace zolvane
