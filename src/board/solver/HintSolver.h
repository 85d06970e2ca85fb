#pragma once

#include "board/model/BoardData.h"
#include "board/random/Chance.h"
#include "board/solver/RemovalCosts.h"

#include <span>
#include <vector>

namespace zolvane {

/// A greedy planner: it finds the triple that is cheapest to complete and names its tiles with all that covers them.
///
/// Generation plays boards out with it, so the stored seeds depend on every order and tie-break in here. One solver
/// serves a whole play-out: tiles may move between its calls, but their faces must stay.
class HintSolver {
public:
    explicit HintSolver(const BoardData& board);
    /// Starts from prices of another copy of the same board, taken as it was when copied.
    HintSolver(const BoardData& board, RemovalCosts startPrices);

    /// Serves its board again after that was reset to another copy of the same board, with that board's start prices.
    void Restart(const RemovalCosts& startPrices) { _costs = startPrices; }

    /// The tiles to tap, in order; none when ice is in the way. With `useWinnableMoves` it is instead the first tile
    /// of the recorded winning order that can be taken.
    TileList HintMove(bool useWinnableMoves, int seed, bool allowMemoryEffects);
    /// The cheapest set of tiles and their cover, frozen or not. The seed breaks ties.
    TileList DPSolution(int seed);
    /// The matching triples along the winning order.
    std::vector<TileList> AllCombinations();

    static bool IsBoardWinnable(const BoardData& board);
    /// The tiles on the board in waves: those that can be taken now, then those that each wave uncovers.
    static std::vector<TileList> BreakTilesIntoUnlockableLayers(const BoardData& board);
    static std::vector<std::vector<Vec3Int>> BreakIntoUnlockableLayers(const BoardData& board);

private:
    using Cost = RemovalCosts::Cost;

    struct Candidate {
        TileData* tile;
        /// Of taking it, cover and all.
        Cost removals;
    };

    /// The tiles of one match key.
    struct Group {
        std::vector<Candidate> candidates;
        int inTank = 0;
        /// The removals that its next triple takes.
        Cost neededTiles = 0;
    };

    struct TieBreak {
        Chance chance;
        TileList current;
        TileList best;
        double bestKey = 0;
    };

    TileList NextWinnableMove(bool allowMemoryEffects) const;
    void FormGroups();
    static Cost NeededTiles(const Group& group);
    /// Offers every way of adding candidates to the current set for exactly `budget` removals.
    static void OfferCombinations(std::span<const Candidate> candidates, Cost budget, TieBreak& tieBreak);

    const BoardData& _board;
    RemovalCosts _costs;
    TileList _boardTiles;
    /// By kind.
    std::vector<Group> _groups;
    /// Those with candidates, in the order of their first one.
    std::vector<Group*> _openGroups;
};

} // namespace zolvane
