#pragma once

#include "board/levels/LevelEnums.h"
#include "board/tiles/TileDataSimplified.h"

#include <array>
#include <string_view>
#include <vector>

/// The tile catalogue, and the names by which configuration and analytics know the enumerations.
namespace zolvane::GameData {

inline constexpr std::array AllTileTypes{
    TileType::Dot,    TileType::Bamboo, TileType::Symbol,          TileType::Wind,           TileType::Dragon,
    TileType::Flower, TileType::Season, TileType::WisdomChallenge, TileType::DailyChallenge, TileType::Firework};

/// The types that levels are dealt from.
inline constexpr std::array CatalogueTypes{TileType::Dot,    TileType::Bamboo, TileType::Symbol, TileType::Wind,
                                           TileType::Dragon, TileType::Flower, TileType::Season};

inline constexpr std::array AllGameTypes{GameType::Progression, GameType::Daily, GameType::Adventure,
                                         GameType::Unknown};

inline constexpr std::array AllDifficulties{
    LevelDifficulty::VeryEasy, LevelDifficulty::Easy,        LevelDifficulty::Medium,      LevelDifficulty::Hard,
    LevelDifficulty::VeryHard, LevelDifficulty::MediumEasy1, LevelDifficulty::MediumEasy2, LevelDifficulty::Unknown};

inline constexpr std::array AllObjectives{LevelObjective::unknown,          LevelObjective::memory_tiles,
                                          LevelObjective::frozen_tiles,     LevelObjective::firework_tiles,
                                          LevelObjective::collection_tiles, LevelObjective::floating_items,
                                          LevelObjective::target_tiles};

/// How many faces the type has. Throws `std::out_of_range` for daily and firework tiles.
int GetMaxValueForTileType(TileType tileType);
/// Every face of the catalogue types, in order.
std::vector<TileDataSimplified> GetAllTiles();
/// The face that a level line means by a number, counted from 1 through the catalogue.
TileDataSimplified GetTileDataById(int tileId);

/// Ignores case and blanks. No text is `Medium`; any other that names no difficulty is `VeryEasy`.
LevelDifficulty ParseLevelDifficulty(std::string_view text);
/// Ignores case and blanks. `Unknown` when the text names no difficulty.
LevelDifficulty ParseDifficultyLabel(std::string_view text);
LevelType ParseLevelType(std::string_view text);
LevelObjective ParseLevelObjective(std::string_view text);

/// The enumerator as it is spelled in the code.
std::string_view NameOf(TileType type);
std::string_view NameOf(LevelDifficulty difficulty);
std::string_view NameOf(LevelObjective objective);

} // namespace zolvane::GameData
