/*
 * Holds the fixed tables of tile faces and names, and converts between them and the enumerations.
 * Faces are numbered by walking the catalogue types in order, and parsing works by comparing the
 * text with the same names that `NameOf` returns. Text that matches nothing gives a fallback value
 * instead of an error.
 */
#include "board/tiles/GameData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace zolvane::GameData {

namespace {

// Each in the order of its enumeration's list.
constexpr std::array kFaceCounts{9, 9, 9, 4, 3, 4, 4, 12};
constexpr std::array kTileTypeNames{"Dot",    "Bamboo", "Symbol",          "Wind",           "Dragon",
                                    "Flower", "Season", "WisdomChallenge", "DailyChallenge", "Firework"};
constexpr std::array kDifficultyNames{"VeryEasy", "Easy",        "Medium",      "Hard",
                                      "VeryHard", "MediumEasy1", "MediumEasy2", "Unknown"};
constexpr std::array kObjectiveNames{"unknown",          "memory_tiles",   "frozen_tiles", "firework_tiles",
                                     "collection_tiles", "floating_items", "target_tiles"};

// Both arrays share `Count`, so a list and its names with different lengths do not compile. A
// value that is not in the list gives an index just past the end, and `at` throws.
template <typename Enum, size_t Count>
std::string_view NameIn(const std::array<Enum, Count>& values, const std::array<const char*, Count>& names,
                        Enum value) {
    return names.at(std::ranges::find(values, value) - values.begin());
}

// The letters are read as unsigned because `std::isspace` and `std::tolower` are undefined for
// negative values other than `EOF`. "Very Easy" becomes "veryeasy".
std::string Squeezed(std::string_view text) {
    std::string squeezed;
    for (const unsigned char letter : text)
        if (!std::isspace(letter))
            squeezed += static_cast<char>(std::tolower(letter));
    return squeezed;
}

LevelDifficulty DifficultyNamed(std::string_view text, LevelDifficulty otherwise) {
    const std::string wanted = Squeezed(text);
    for (const LevelDifficulty difficulty : AllDifficulties)
        if (Squeezed(NameOf(difficulty)) == wanted)
            return difficulty;
    return otherwise;
}

} // namespace

int GetMaxValueForTileType(TileType tileType) {
    const auto index = static_cast<size_t>(tileType);
    // The counts cover fewer types than the name table, so a type can have a name and still throw
    // here. A negative value turns into a huge index and throws too.
    if (index >= kFaceCounts.size())
        throw std::out_of_range("tileType");
    return kFaceCounts[index];
}

// The order agrees with `GetTileDataById`: the face at index 0 has id 1. Changing one walk without
// the other would break that.
std::vector<TileDataSimplified> GetAllTiles() {
    std::vector<TileDataSimplified> faces;
    for (const TileType type : CatalogueTypes)
        for (int value = 1; value <= GetMaxValueForTileType(type); ++value)
            faces.push_back({type, value});
    return faces;
}

// Ids start at 1, and each type passed takes its face count off the id. If the first type has 9
// faces, id 12 is face 3 of the second.
TileDataSimplified GetTileDataById(int tileId) {
    for (const TileType type : CatalogueTypes) {
        if (tileId <= GetMaxValueForTileType(type))
            return {type, tileId};
        tileId -= GetMaxValueForTileType(type);
    }
    // Ids beyond the last face end here.
    return {TileType::Dot, 1};
}

LevelDifficulty ParseLevelDifficulty(std::string_view text) {
    // Empty text and unrecognised text part ways here: the first gives `Medium`, the second
    // `VeryEasy`. `ParseDifficultyLabel` answers `Unknown` to both.
    return text.empty() ? LevelDifficulty::Medium : DifficultyNamed(text, LevelDifficulty::VeryEasy);
}

LevelDifficulty ParseDifficultyLabel(std::string_view text) {
    return DifficultyNamed(text, LevelDifficulty::Unknown);
}

LevelType ParseLevelType(std::string_view text) {
    // The comparison is exact, so "Generated" with a capital counts as `Specific`.
    return text == "generated" ? LevelType::Generated : LevelType::Specific;
}

// Case and spaces matter here, unlike in the difficulty names.
LevelObjective ParseLevelObjective(std::string_view text) {
    for (const LevelObjective objective : AllObjectives)
        if (NameOf(objective) == text)
            return objective;
    return LevelObjective::unknown;
}

std::string_view NameOf(TileType type) {
    return NameIn(AllTileTypes, kTileTypeNames, type);
}

std::string_view NameOf(LevelDifficulty difficulty) {
    return NameIn(AllDifficulties, kDifficultyNames, difficulty);
}

std::string_view NameOf(LevelObjective objective) {
    return NameIn(AllObjectives, kObjectiveNames, objective);
}

} // namespace zolvane::GameData
