/*
 * Looks for the cheapest way to complete a match and returns the tiles to remove for it. Each
 * request sorts the tiles into groups by kind, prices them through `RemovalCosts`, finds the
 * lowest cost of any group and draws among all combinations that cost exactly that much. The
 * groups and prices are buffers rebuilt on each request, so the board may change in between. The
 * other functions use hints or blocker links to play a board out, list its triples or split it
 * into layers.
 */
#include "board/solver/HintSolver.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <span>
#include <utility>

namespace zolvane {

HintSolver::HintSolver(const BoardData& board) : HintSolver(board, RemovalCosts(board.Tiles())) {}

// The groups are sized once, from the kind count of the prices, and must not be resized later:
// `_openGroups` points into them.
HintSolver::HintSolver(const BoardData& board, RemovalCosts startPrices)
    : _board(board), _costs(std::move(startPrices)), _groups(_costs.KindCount()) {
    _boardTiles.reserve(board.Tiles().size());
    for (Group& group : _groups)
        group.candidates.reserve(2 * kMatchSize);
}

TileList HintSolver::HintMove(bool useWinnableMoves, int seed, bool allowMemoryEffects) {
    if (useWinnableMoves)
        return NextWinnableMove(allowMemoryEffects);
    TileList hint = DPSolution(seed);
    // Frozen tiles are never candidates, but they can lie in the cover of one. The whole hint is
    // then dropped, and no dearer triple is tried.
    if (std::ranges::any_of(hint, &TileData::IsFrozen))
        hint.clear();
    return hint;
}

TileList HintSolver::NextWinnableMove(bool allowMemoryEffects) const {
    // Moves that cannot be taken now are skipped, not waited for, so a later move of the recorded
    // order may come first.
    for (const MoveData& move : _board.WinnableMoves) {
        TileData* tile = move.IsComposite() ? nullptr : _board.GetTile(move.ID);
        if (tile && tile->IsOnBoard() && tile->IsInteractable() && !tile->IsFrozen() && !tile->IsFloatingItem() &&
            (allowMemoryEffects || !tile->IsMemoryEffect()))
            return {tile};
    }
    return {};
}

TileList HintSolver::DPSolution(int seed) {
    FormGroups();
    Cost minNeededTiles = std::numeric_limits<Cost>::max();
    for (Group* group : _openGroups) {
        group->neededTiles = NeededTiles(*group);
        minNeededTiles = std::min(minNeededTiles, group->neededTiles);
    }

    TieBreak tieBreak{Chance(seed)};
    tieBreak.current.reserve(kMatchSize);
    // All groups at the minimum share one tie-break, so their order decides which random key each
    // combination receives.
    for (const Group* group : _openGroups)
        if (group->neededTiles == minNeededTiles)
            OfferCombinations(group->candidates, minNeededTiles, tieBreak);
    return TileUtils::GetTilesWithParentsRecursive(tieBreak.best);
}

void HintSolver::FormGroups() {
    for (Group& group : _groups) {
        group.candidates.clear();
        group.inTank = 0;
    }
    // Tiles that are neither on the board nor in the tank count for nothing.
    _boardTiles.clear();
    for (TileData* tile : _board.Tiles()) {
        if (tile->IsOnBoard())
            _boardTiles.push_back(tile);
        else if (tile->IsInTank())
            ++_groups[_costs.KindOf(*tile)].inTank;
    }

    // The reduced costs read below are valid only for the board of the latest update, so this has
    // to come before the candidates are formed.
    _costs.Update(_boardTiles);
    _openGroups.clear();
    for (TileData* tile : _boardTiles) {
        if (tile->IsFrozen())
            continue;
        Group& group = _groups[_costs.KindOf(*tile)];
        if (group.candidates.empty())
            _openGroups.push_back(&group);
        // The added 1 is the removal of the tile itself: a free tile has price 0 and costs 1.
        group.candidates.push_back({tile, _costs.ReducedCost(*tile) + 1});
    }
}

// Each slot keeps the smaller value and passes the larger one on, which leaves the cheapest costs
// in ascending order. With three slots, the costs 4, 1, 3, 2 end as 1, 2, 3; with one tile already
// in the tank, the first two are added to give 3.
HintSolver::Cost HintSolver::NeededTiles(const Group& group) {
    std::array<Cost, kMatchSize> cheapest;
    cheapest.fill(std::numeric_limits<Cost>::max());
    for (const Candidate& candidate : group.candidates) {
        Cost carried = candidate.removals;
        for (Cost& kept : cheapest)
            carried = std::max(carried, std::exchange(kept, std::min(kept, carried)));
    }

    // The cap at the number of candidates keeps unfilled slots, which still hold the maximum, out
    // of the sum.
    const int remainingTiles = std::min(kMatchSize - group.inTank, static_cast<int>(group.candidates.size()));
    Cost needed = 0;
    for (int i = 0; i < remainingTiles; ++i)
        needed += cheapest[i];
    return needed;
}

// Each call goes on only with later candidates, so a combination comes up once, in candidate
// order. With a budget of 3 and costs 1, 1, 2, the offers are the first with the third, then the
// second with the third.
void HintSolver::OfferCombinations(std::span<const Candidate> candidates, Cost budget, TieBreak& tieBreak) {
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Cost left = budget - candidates[i].removals;
        if (left < 0)
            continue;
        tieBreak.current.push_back(candidates[i].tile);
        // The size is not checked: one deep tile that costs as much as a whole triple is an answer too.
        if (left > 0) {
            OfferCombinations(candidates.subspan(i + 1), left, tieBreak);
        } else if (const double key = tieBreak.chance.Key(); tieBreak.best.empty() || key < tieBreak.bestKey) {
            tieBreak.best = tieBreak.current;
            tieBreak.bestKey = key;
        }
        tieBreak.current.pop_back();
    }
}

std::vector<TileList> HintSolver::AllCombinations() {
    TileList order = _board.WinnableMoves.empty() ? DPSolution(_board.Seed) : TileList{};
    for (const MoveData& move : _board.WinnableMoves)
        if (!move.IsComposite())
            order.push_back(_board.Tiles().at(move.ID));

    std::vector<TileList> groups;
    // Each tile joins the first unfilled group that it matches. The order A, B, A, A, A gives one
    // full group of A; the lone B and the fourth A are dropped as incomplete.
    for (TileData* tile : order) {
        const auto open = std::ranges::find_if(groups, [&](const TileList& group) {
            return group.size() < kMatchSize && BoardData::CanMatchTiles(*group.front(), *tile);
        });
        (open == groups.end() ? groups.emplace_back() : *open).push_back(tile);
    }
    std::erase_if(groups, [](const TileList& group) { return group.size() != kMatchSize; });
    return groups;
}

// Plays one run with random ties on a copy. A false result means that this run ran out of hints,
// not that no order of moves could win.
bool HintSolver::IsBoardWinnable(const BoardData& board) {
    BoardData copy(board);
    HintSolver solver(copy);
    while (copy.HasAnyTileOnBoard()) {
        const TileList hint = solver.HintMove(false, kNoSeed, false);
        if (hint.empty())
            return false;
        copy.MoveTilesToStock(hint, false);
    }
    return true;
}

std::vector<TileList> HintSolver::BreakTilesIntoUnlockableLayers(const BoardData& board) {
    TileList rest = board.BoardTiles();
    std::vector<char> waiting(board.Tiles().size());
    for (const TileData* tile : rest)
        waiting[tile->ID()] = true;
    const auto isWaiting = [&](const TileData* tile) { return waiting[tile->ID()]; };
    const auto isUnlocked = [&](const TileData& tile) { return std::ranges::none_of(tile.TopBlockers(), isWaiting); };

    std::vector<TileList> layers;
    do {
        // Only the first wave goes by the interactable flag; later ones go by blockers that are
        // still waiting. The marks are cleared after the whole wave is picked, so a tile it
        // uncovers falls into the next one. A board without tiles yields one empty layer.
        layers.push_back(layers.empty() ? TileUtils::Where(rest, &TileData::IsInteractable)
                                        : TileUtils::Where(rest, isUnlocked));
        for (const TileData* tile : layers.back())
            waiting[tile->ID()] = false;
        std::erase_if(rest, std::not_fn(isWaiting));
    } while (!rest.empty());
    return layers;
}

std::vector<std::vector<Vec3Int>> HintSolver::BreakIntoUnlockableLayers(const BoardData& board) {
    std::vector<std::vector<Vec3Int>> layers;
    for (const TileList& tiles : BreakTilesIntoUnlockableLayers(board))
        std::ranges::transform(tiles, layers.emplace_back(tiles.size()).begin(), &TileData::GridPosition);
    return layers;
}

} // namespace zolvane
