/*
 * Looks for a sequence of taps that clears a board, using a compact model of it: bit sets for
 * tiles, counts per kind for the tank and a number for the ice. `Search` goes depth first, trying
 * the plans from `PlansFor`, which `Play` carries out tap by tap on a copy of the position. The
 * taps collect in `_taps`, and `CanWin` replays them on a copy of the real board before it answers
 * yes. A negative answer means that no win was found, not that none exists.
 */
#include "board/design/LegalWinSearch.h"

#include <algorithm>
#include <functional>

namespace zolvane {

using TileUtils::IdsOf;
using TileUtils::Where;

namespace {

// Caps the positions one search may record. Once it is reached, further positions count as
// failures, which bounds the running time.
constexpr size_t kMaxPositions = 1500;

/// Whether the board's own rules allow every tap, and leave nothing behind.
bool IsWinningPlay(const BoardData& start, const std::vector<int>& taps) {
    // Works on a copy, so the board that was passed in keeps its state.
    BoardData board(start);
    board.CheckInteractableTiles();
    const auto isLoose = [](const TileData& tile) { return tile.IsFloatingItem() && tile.TopFree(); };
    for (TileData* tile : board.GetTiles(taps)) {
        if (board.IsTankFull() || !tile->IsOnBoard() || !tile->IsInteractable())
            return false;
        board.SimulateMoveTileToTank(*tile, false);
        board.MoveTileToTank(*tile, false);
        // Repeated until nothing is loose, since taking one item away can free another beneath it.
        for (TileList loose; !(loose = Where(board.BoardTiles(), isLoose)).empty();)
            board.MoveTilesToStock(loose, false);
    }
    return board.TilesLeft() == 0;
}

} // namespace

bool LegalWinSearch::CanWin(const BoardData& board) {
    // The narrower search goes first. Single taps are added only if it finds nothing, and that
    // second search starts afresh with its own taps and seen positions. The first sequence found
    // is the one that gets replayed.
    for (const Steps steps : {Steps::Triples, Steps::TriplesAndTaps})
        if (LegalWinSearch search(board, steps); search.Search(search.StartOf(board)))
            return IsWinningPlay(board, search._taps);
    return false;
}

LegalWinSearch::LegalWinSearch(const BoardData& board, Steps steps)
    : _steps(steps), _above(board.Tiles().size()), _kindOf(board.Tiles().size()),
      _frozen(IdsOf(Where(board.BoardTiles(), &TileData::IsFrozen))),
      _floating(IdsOf(Where(board.BoardTiles(), &TileData::IsFloatingItem))) {
    TileList fromTheTop = board.BoardTiles();
    // Going from the top layer down means that a tile's set of covering tiles is complete before
    // it is merged into those below. If C lies on B and B on A, B gets C, and A then gets both B
    // and C.
    std::ranges::stable_sort(fromTheTop, std::greater(), &TileData::Layer);
    for (auto tile = fromTheTop.begin(); tile != fromTheTop.end(); ++tile)
        for (auto upper = fromTheTop.begin(); upper != tile; ++upper)
            if (CellOverlaps::Covers((*upper)->GridPosition(), (*tile)->GridPosition()))
                (_above[(*tile)->ID()] |= _above[(*upper)->ID()]).set((*upper)->ID());

    // Kinds are numbered by where their tiles lie, so the search does not depend on the faces that were drawn.
    const TileList matchable = Where(board.BoardTiles(), std::not_fn(&TileData::IsFloatingItem));
    for (const TileList& kind : TileUtils::GroupByMatchKey(matchable)) {
        // The kind's number is the current size of the list, so its tiles must be numbered before
        // the list grows below.
        for (const TileData* tile : kind)
            _kindOf[tile->ID()] = _tilesOfKind.size();
        _tilesOfKind.push_back(IdsOf(kind));
    }
}

LegalWinSearch::Position LegalWinSearch::StartOf(const BoardData& board) const {
    // Counts start at zero and the space at its maximum, so this describes a board whose tank is
    // empty. The ice is indexed by tile id.
    Position start{.inTank = std::vector<std::uint8_t>(_tilesOfKind.size()),
                   .tankSpace = board.MaxTilesInTank,
                   .ice = std::vector<std::uint8_t>(board.Tiles().size())};
    for (const TileData* tile : board.BoardTiles()) {
        start.onBoard.set(tile->ID());
        start.ice[tile->ID()] = static_cast<std::uint8_t>(tile->FreezeValue());
    }
    return start;
}

bool LegalWinSearch::Search(const Position& position) {
    if (position.onBoard.none())
        return true;
    // What is in the tank follows from what has left the board. How far the ice has thawed does not.
    size_t key = std::hash<TileSet>()(position.onBoard);
    // Each ice value acts as one digit in base `kFullFreeze` + 1, so different stages of thawing
    // lead to different keys for the same tiles.
    for (const int tile : _frozen)
        key = key * (TileData::kFullFreeze + 1) + position.ice[tile];
    if (_seen.size() >= kMaxPositions || !_seen.insert(key).second)
        return false;

    // `Play` records taps even when it fails halfway, so the list is cut back to this length
    // before the next plan. The position needs no undoing, as each plan gets its own copy.
    const size_t tapsBefore = _taps.size();
    for (const Plan& plan : PlansFor(position)) {
        Position next = position;
        if (Play(plan, next) && Search(next))
            return true;
        _taps.resize(tapsBefore);
    }
    return false;
}

std::vector<LegalWinSearch::Plan> LegalWinSearch::PlansFor(const Position& position) const {
    std::vector<Plan> plans;
    for (size_t kind = 0; kind < _tilesOfKind.size(); ++kind)
        if (const Plan plan = CheapestTriple(position, kind); plan.size > 0)
            plans.push_back(plan);
    // Plans that remove the fewest tiles are tried first; the stable sort keeps ties in order of
    // kind.
    std::ranges::stable_sort(plans, {}, &Plan::size);

    // These come after all triples, as a last resort. Ice is not checked here: `Play` turns down a
    // tap on a frozen tile.
    if (_steps == Steps::TriplesAndTaps)
        for (const std::vector<int>& tiles : _tilesOfKind)
            for (const int tile : tiles)
                if (position.onBoard[tile] && IsUncovered(tile, position))
                    plans.push_back({TileSet().set(tile), 1});
    return plans;
}

LegalWinSearch::Plan LegalWinSearch::CheapestTriple(const Position& position, size_t kind) const {
    Plan plan;
    TileSet chosen;
    // Tiles of this kind in the tank count towards the match, so with `kMatchSize` - 1 held there,
    // a single round is enough. Each round adds the tile that makes the whole plan smallest, a
    // greedy choice rather than a comparison of all combinations.
    for (int held = position.inTank[kind]; held < kMatchSize; ++held) {
        Plan cheapest;
        int pick = 0;
        for (const int tile : _tilesOfKind[kind]) {
            if (!position.onBoard[tile] || chosen[tile] || position.ice[tile] > 0)
                continue;
            // A tile's cost includes whatever still covers it, less what the plan already removes.
            // A free tile makes a plan of 1; one under two others makes it 3. A tile already in
            // the plan as a cover can be picked at no extra cost.
            const TileSet tiles = (plan.tiles | (_above[tile] & position.onBoard)).set(tile);
            if (const size_t size = tiles.count(); cheapest.size == 0 || size < cheapest.size) {
                cheapest = {tiles, size};
                pick = tile;
            }
        }
        // Too few unfrozen tiles are left to complete the match. The empty plan has size 0, which
        // `PlansFor` drops.
        if (cheapest.size == 0)
            return {};
        chosen.set(pick);
        plan = cheapest;
    }
    return plan;
}

bool LegalWinSearch::Play(const Plan& plan, Position& position) {
    // Only matchable tiles are copied. Floating items in the plan need no tap, since `Tap`
    // collects them once they are uncovered.
    std::vector<int> left;
    for (const std::vector<int>& tiles : _tilesOfKind)
        std::ranges::copy_if(tiles, std::back_inserter(left), [&](int tile) { return plan.tiles[tile]; });

    // A tile that completes a match goes first, since it makes room.
    const auto urgency = [&](int tile) {
        // Zero means that the tile cannot be tapped now. Otherwise the value grows with the number
        // of its kind in the tank: 1 for none, 3 for two.
        return position.ice[tile] == 0 && IsUncovered(tile, position) ? 1 + position.inTank[_kindOf[tile]] : 0;
    };
    while (!left.empty() && position.tankSpace > 0) {
        const auto next = std::ranges::max_element(left, {}, urgency);
        // Even the best tile is blocked, so the rest of the plan is covered or frozen.
        if (urgency(*next) == 0)
            return false;
        Tap(*next, position);
        left.erase(next);
    }
    // A full tank fails the plan. With space left, the loop can only have ended because every tile
    // was tapped.
    return position.tankSpace > 0;
}

void LegalWinSearch::Tap(int tile, Position& position) {
    _taps.push_back(tile);
    position.onBoard.reset(tile);
    --position.tankSpace;
    // The tapped tile has already taken a place, so a match gives back `kMatchSize` places, its
    // own included. It also takes one step of ice off each frozen tile that is uncovered at that
    // moment.
    if (std::uint8_t& held = position.inTank[_kindOf[tile]]; ++held == kMatchSize) {
        held = 0;
        position.tankSpace += kMatchSize;
        for (const int frozen : _frozen)
            if (position.ice[frozen] > 0 && IsUncovered(frozen, position))
                --position.ice[frozen];
    }
    // Comes after the thawing, so a frozen tile that lies under a floating item does not thaw from
    // the match that frees the item.
    CollectFloatingItems(position);
}

void LegalWinSearch::CollectFloatingItems(Position& position) const {
    const auto isLoose = [&](int item) { return position.onBoard[item] && IsUncovered(item, position); };
    // The search starts from the front again after each removal, because an item freed by it may
    // stand earlier in the list. Items collected this way take no room in the tank.
    for (auto item = _floating.begin(); (item = std::ranges::find_if(_floating, isLoose)) != _floating.end();)
        position.onBoard.reset(*item);
}

} // namespace zolvane
