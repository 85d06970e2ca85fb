/*
 * Gathers faults as lines of text, in two checks that can be called apart. The library check
 * starts from the problems met while the served entries were collected, then reads each line
 * without a kind and looks at its id, shape and layout. The pairing check deals one line the way
 * its entry asks, searches for a legal win and, for an adventure, also starts it several times.
 * Wins on boards that objectives share are remembered between pairings, so checking them all with
 * one verifier saves repeated searches.
 */
#include "board/design/LevelVerifier.h"

#include "board/design/LegalWinSearch.h"
#include "board/random/Chance.h"
#include "board/tiles/GameData.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

namespace zolvane {

namespace {

using SortedCells = std::set<std::array<int, 3>>;

/// The first rule of good layouts that the level breaks, or nothing.
std::string ShapeFault(const LevelData& level) {
    if (level.Width() > LevelVerifier::kMaxWidth)
        return fmt::format("it is more than {} tiles wide", LevelVerifier::kMaxWidth);
    for (const Vec3Int& cell : level.TilePositions) {
        // The cell is tried as if it lay one layer above the layer in question, so one test serves
        // both uses. On its own layer a tile also counts itself, so 1 is normal and 2 means an
        // overlap. On the layer below, 0 means that nothing holds it up.
        const auto overlapsOn = [&](int layer) {
            return std::ranges::count_if(level.TilePositions, [&](const Vec3Int& other) {
                return other.z == layer && CellOverlaps::Covers({cell.x, cell.y, layer + 1}, other);
            });
        };
        const bool overlaps = overlapsOn(cell.z) > 1;
        if (overlaps || (cell.z > 0 && overlapsOn(cell.z - 1) == 0))
            return fmt::format("the tile on x {}, y {} of layer {} {}", cell.x, cell.y, cell.z,
                               overlaps ? "overlaps another" : "rests on nothing");
    }
    return {};
}

// The set sorts the cells, so two lines that list the same cells in a different order still
// compare equal.
SortedCells CellsOf(const LevelData& level) {
    SortedCells cells;
    for (const Vec3Int& cell : level.TilePositions)
        cells.insert({cell.x, cell.y, cell.z});
    return cells;
}

} // namespace

// The library must be built before the served levels, which keep a reference to it. The order of
// the members in the class ensures that.
LevelVerifier::LevelVerifier(const Assets& assets)
    : _library(assets), _served(_library, assets), _schemes(ShippedRecord<TilesSchemes>(assets)),
      _collections(ShippedRecord<TilesCollectionsDefinition>(assets)),
      _effectParameters(ShippedRecord<EffectTilesParameters>(assets)) {}

std::vector<std::string> LevelVerifier::CheckLibrary() const {
    std::vector<std::string> problems = _served.Problems();
    std::set<std::string> ids;
    std::map<SortedCells, std::string> idOfLayout;
    for (const std::string& line : _library.GetAllLevels()) {
        // The try block sits inside the loop, so a faulty line costs only itself. It is reported
        // for its first fault and skips the later checks, which means that only lines with a new
        // id and a good shape enter the map of layouts.
        try {
            const LevelData level = Dealer::Read(line, {}, nullptr);
            if (!ids.insert(level.Id).second)
                throw LevelError(level.Id, "another line has the same id");
            if (const std::string fault = ShapeFault(level); !fault.empty())
                throw LevelError(level.Id, fault);
            if (const auto [twin, isNew] = idOfLayout.emplace(CellsOf(level), level.Id); !isNew)
                throw LevelError(level.Id, "it has the layout of level " + twin->second);
        } catch (const LevelError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

std::vector<std::string> LevelVerifier::CheckPairing(const ServedLevels::Pairing& pairing, int starts) {
    const auto& [line, kind, entry] = pairing;
    const bool isAdventure = kind.objective != LevelObjective::unknown;
    std::vector<std::string> problems;
    try {
        LevelData level = Dealer::Read(line, kind, &_library);
        // An entry can have a hand-made level generated. The type is changed before the seed is
        // looked at, because the checks below depend on it.
        if (!isAdventure && GameData::ParseLevelType(entry.type) == LevelType::Generated) {
            level.Type = LevelType::Generated;
            if (_schemes.GetTilesInScheme(entry.tile_scheme).empty())
                problems.push_back(fmt::format("there is no tile scheme {}", entry.tile_scheme));
        }
        // A missing seed is reported alone, without a search for a win on a board that no stored
        // seed describes.
        if (level.IsDynamicLevel() && level.StoredSeed(kind.SeedSlot()) < 0)
            problems.emplace_back("it has no seed");
        else if (!CanWin(level))
            problems.emplace_back("no win by legal taps was found");
        if (isAdventure && !AlwaysHasObjective(level, entry, starts))
            problems.emplace_back("it can start without an objective tile");
    } catch (const LevelError& error) {
        problems.emplace_back(error.what());
    }
    // The prefix is added last, so that it also covers the text of a caught error.
    for (std::string& problem : problems)
        problem = fmt::format("Level {} ({}, {}): {}", LevelLine::GetId(line), GameData::NameOf(kind.difficulty),
                              GameData::NameOf(kind.objective), problem);
    return problems;
}

bool LevelVerifier::CanWin(const LevelData& level) {
    // Objectives other than frozen tiles deal the same board for the same id, difficulty and seed,
    // so a win found for one counts for the others. Frozen tiles keep their ice, which makes a
    // different board.
    const bool isShared = level.Objective != LevelObjective::unknown && level.Objective != LevelObjective::frozen_tiles;
    const std::tuple board{level.Id, level.Difficulty, level.Seed};
    if (isShared && _wonAdventures.contains(board))
        return true;
    const bool canWin = LegalWinSearch::CanWin(Dealer::DealStrictly(level));
    // Only wins are stored. A board without one is searched again for the next objective.
    if (isShared && canWin)
        _wonAdventures.insert(board);
    return canWin;
}

// The level is taken by value because each start sets up its effect tiles anew. True means that
// none of the starts came out finished, not that it cannot happen.
bool LevelVerifier::AlwaysHasObjective(LevelData level, const ServedLevels::ProgressionData& entry, int starts) const {
    for (int start = 0; start < starts; ++start) {
        level.InitializeEffectTiles(&entry, &_effectParameters, _library.GetDataForBucket(level.Bucket));
        BoardData board = Dealer::Deal(level);
        board.InitializeTileSets(entry.collection_name, _collections);
        board.InitializeAdventureTiles(level);
        if (board.GameFinished())
            return false;
    }
    return true;
}

} // namespace zolvane
