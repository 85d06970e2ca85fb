#pragma once

#include "board/levels/LevelData.h"
#include "board/model/BoardData.h"

#include <bitset>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace zolvane {

/// Looks for a way to clear a fresh board by taps that a player could make, without power-ups or a firework's help.
///
/// The hint solver's wins prove nothing, since it may take a tile that is still covered. This search shares no code
/// with it: it backtracks over a small model of its own, and what it finds is played again on the real board.
class LegalWinSearch {
public:
    /// False also for a board whose win is too well hidden to be found soon. The answer is always the same.
    static bool CanWin(const BoardData& board);

private:
    /// By tile id.
    using TileSet = std::bitset<LevelData::kMaxTiles>;

    struct Position {
        TileSet onBoard;
        /// By kind.
        std::vector<std::uint8_t> inTank;
        int tankSpace = 0;
        /// By tile id: the matches it still takes to thaw.
        std::vector<std::uint8_t> ice;
    };

    /// The tiles to take in one step of the search.
    struct Plan {
        TileSet tiles;
        size_t size = 0;
    };

    /// Whole triples find a win quickest. Single taps as well reach every position there is.
    enum class Steps { Triples, TriplesAndTaps };

    LegalWinSearch(const BoardData& board, Steps steps);

    Position StartOf(const BoardData& board) const;
    bool Search(const Position& position);
    std::vector<Plan> PlansFor(const Position& position) const;
    /// The fewest tiles, or nearly, whose removal completes a triple of the kind. None if there are not enough.
    Plan CheapestTriple(const Position& position, size_t kind) const;
    /// False if ice or a full tank stops it.
    bool Play(const Plan& plan, Position& position);
    void Tap(int tile, Position& position);
    void CollectFloatingItems(Position& position) const;
    bool IsUncovered(int tile, const Position& position) const { return (_above[tile] & position.onBoard).none(); }

    Steps _steps;
    // By tile id.
    std::vector<TileSet> _above;
    std::vector<size_t> _kindOf;

    std::vector<std::vector<int>> _tilesOfKind;
    std::vector<int> _frozen;
    std::vector<int> _floating;

    std::unordered_set<size_t> _seen;
    std::vector<int> _taps;
};

} // namespace zolvane
