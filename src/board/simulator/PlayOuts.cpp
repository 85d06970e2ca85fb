/*
 * Plays boards to the end with the hint solver and turns the results into a win percentage and a
 * difficulty. The play loop takes a hint, applies it to a copy and records it, so the given board
 * stays untouched. A series keeps one copy and one solver, and rewinds both before each further
 * play-out. The percentage compares the recorded move orders, and the band table translates
 * between percentages and difficulties.
 */
#include "board/simulator/PlayOuts.h"

#include <algorithm>
#include <array>
#include <set>

namespace zolvane::PlayOuts {

namespace {

struct Band {
    LevelDifficulty difficulty;
    PercentRange range;
};

/// Easiest first: a percent at which two ranges touch belongs to the easier band.
constexpr std::array<Band, 7> kBands{{
    {LevelDifficulty::VeryEasy, {98, 100}},
    {LevelDifficulty::Easy, {85, 95}},
    {LevelDifficulty::MediumEasy1, {75, 85}},
    {LevelDifficulty::MediumEasy2, {65, 75}},
    {LevelDifficulty::Medium, {50, 65}},
    {LevelDifficulty::Hard, {15, 30}},
    {LevelDifficulty::VeryHard, {2, 10}},
}};

/// Plays the copy that the solver serves.
void Play(BoardData& copy, HintSolver& solver, bool useWinnableMoves) {
    copy.Moves.reserve(copy.Moves.size() + copy.Tiles().size());
    TileList hint;
    // The test comes last, so the empty hint that ends a run has also gone through both calls.
    do {
        hint = solver.HintMove(useWinnableMoves, kNoSeed, false);
        copy.SimulateMove(hint);
        copy.AddMove(hint);
    } while (!hint.empty() && !copy.IsTankFull() && copy.HasAnyTileOnBoard());
}

// The update fills in the shared-parent counts as well as the prices. A solver that starts from
// this copy prices the board anew but reuses those counts while the blocker versions match.
RemovalCosts PricesAsCopied(const BoardData& copy) {
    RemovalCosts prices(copy.Tiles());
    prices.Update(copy.BoardTiles());
    return prices;
}

} // namespace

BoardData SimulateGameResult(const BoardData& data, bool useWinnableMoves) {
    BoardData copy(data);
    HintSolver solver(copy);
    Play(copy, solver, useWinnableMoves);
    return copy;
}

// The members are built in the order of their declaration: the prices need the finished board, and
// the solver needs both.
Series::Copy::Copy(const BoardData& original)
    : board(original), startPrices(PricesAsCopied(board)), solver(board, startPrices) {}

const BoardData& Series::PlayOut(bool useWinnableMoves) {
    // Every copy starts with the same blockers and versions, so the prices of one serve them all.
    if (_copy) {
        _copy->board.ResetToCopyOf(_board);
        // The reset takes the blocker versions back too, so counts kept from the last play-out
        // could match a version that now stands for other blockers.
        _copy->solver.Restart(_copy->startPrices);
    } else {
        _copy.emplace(_board);
    }
    Play(_copy->board, _copy->solver, useWinnableMoves);
    return _copy->board;
}

int GetWinnablePercent(const BoardData& board, int depth) {
    Series series(board);
    std::set<std::vector<int>> distinct;
    int wins = 0;
    for (int i = 0; i < depth; ++i) {
        const BoardData& result = series.PlayOut(false);
        std::vector<int> order(result.Moves.size());
        std::ranges::transform(result.Moves, order.begin(), &MoveData::ID);
        // A repeated order adds neither to the wins nor to the total. Ten play-outs with eight
        // different orders, three of them wins, give 3 / 8, which is 37.5 and is cut to 37.
        if (distinct.insert(std::move(order)).second && !result.HasAnyTileOnBoard())
            ++wins;
    }
    // Without any play-out, as with a depth of 0, the division below would have no divisor.
    if (distinct.empty())
        return 0;
    return static_cast<int>(static_cast<float>(wins) / static_cast<float>(distinct.size()) * 100);
}

// The first match wins: 75 lies in two bands and gives `MediumEasy1`, while 40 lies in none.
LevelDifficulty GetDifficulty(int percent) {
    for (const Band& band : kBands)
        if (band.range.low <= percent && percent <= band.range.high)
            return band.difficulty;
    return LevelDifficulty::Unknown;
}

// A difficulty without a band gets the range from 0 to 0.
PercentRange GetDifficultyRange(LevelDifficulty difficulty) {
    const auto band = std::ranges::find(kBands, difficulty, &Band::difficulty);
    return band == kBands.end() ? PercentRange{} : band->range;
}

} // namespace zolvane::PlayOuts
