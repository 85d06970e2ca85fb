#pragma once

#include "board/levels/BucketData.h"
#include "board/tiles/TileDataSimplified.h"
#include "framework/config/EffectTilesParameters.h"
#include "framework/config/LevelsProgressionData.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

struct TilesSchemes;

/// A level cannot be played. The message names the level and the reason.
class LevelError : public std::runtime_error {
public:
    LevelError(std::string_view levelId, std::string_view reason);
};

/// One parsed level line, and what the progression adds to it. It serves one level start and is never saved.
///
/// Construct it, then call `ParseLevelData`, one `InitializeConfigs` and `InitializeEffectTiles`. The first three throw
/// `LevelError`.
class LevelData {
public:
    using ProgressionData = LevelsProgressionData::ProgressionData;

    /// Several times what fits a screen. The solver's work grows with the cube of this.
    static constexpr int kMaxTiles = 600;
    static constexpr int kNoScheme = -1;

    LevelData(std::string line, LevelDifficulty difficulty);

    /// Which of a line's seeds serves that game.
    static int SeedSlot(LevelDifficulty difficulty, LevelObjective objective);
    static int DrawSeed();
    /// What the line holds in that slot: -1 also where it is empty or missing. Throws `LevelError`.
    int StoredSeed(int slot) const;

    /// The objective only picks the seed: levels with ice have seeds of their own.
    void ParseLevelData(LevelObjective objective);

    /// These two let the level draw from the whole catalogue.
    void InitializeConfigs(LevelType levelType, int tilesScheme);
    void InitializeConfigs(LevelType levelType, int tilesScheme, std::string progressionId, LevelObjective objective,
                           std::string tilesCollectionName);
    void InitializeConfigs(const ProgressionData& entry, const TilesSchemes& schemes);
    /// Draws the effect counts of a dynamic level. Any of the three may be null.
    void InitializeEffectTiles(const ProgressionData* entry, const EffectTilesParameters* parameters,
                               const BucketData* bucket);

    /// Throws `LevelError` unless a board can be set up from the level as it is now.
    void Validate() const;

    // In tiles.
    float Width() const;
    float Height() const;
    /// A dynamic level gives only its cells: which of them hold equal tiles is generated.
    bool IsDynamicLevel() const { return MatchIndexes.empty() || Type == LevelType::Generated; }
    /// The type that the line itself suggests.
    LevelType NaturalType() const { return MatchIndexes.empty() ? LevelType::Generated : LevelType::Specific; }

    int Bucket = 0;
    std::string Id;
    int Seed = 0;
    LevelDifficulty Difficulty;
    LevelObjective Objective = LevelObjective::unknown;
    LevelType Type = LevelType::Specific;
    std::string TutorialId;
    bool ForceHighlightFreeTile = false;

    // The effects to place on a dynamic level. Fireworks and targets come in triples; weights are by layer, from the
    // top down.
    int FrozenTilesCount = 0;
    int MemoryTilesCount = 0;
    std::vector<int> MemoryTilesWeights;
    int FireworkPairsCount = 0;
    int TargetPairsCount = 0;
    std::vector<int> TargetTilesWeights;
    int FloatingItemsCount = 0;
    std::vector<int> FloatingItemsWeights;

    /// One face for each match group.
    std::vector<TileDataSimplified> Tiles;
    std::vector<Vec3Int> TilePositions;
    std::map<TileEffect, std::vector<Vec3Int>> EffectTilePositions;
    /// The match groups, as indexes into `TilePositions`.
    std::vector<std::vector<int>> MatchIndexes;

    std::string ProgressionId;
    int TilesScheme = 0;
    std::string TilesCollectionName;
    /// The faces that a dynamic level draws from.
    std::vector<TileDataSimplified> TilesInScheme;

private:
    void Clear();
    int ParseNumber(std::string_view text, std::string_view what) const;
    void ParseLayer(std::string_view field, int layer);
    float Extent(int axis) const;

    std::string _rawData;
};

} // namespace zolvane
