/*
 * Shuffles a board by dealing its tiles out over the waves in which its cells come free. Tiles are
 * grouped by match key, and each wave draws kinds at random until its cells are full. The kinds a
 * wave used then become the palette that steers the next one, so the waves must be filled in
 * order.
 */
#include "board/generation/LayerSplitter.h"

#include "board/solver/HintSolver.h"

#include <algorithm>

namespace zolvane {

void LayerSplitter::LayerSplittingBoardShuffling(BoardData& board, int seed) {
    LayerSplitter splitter(board, seed);
    for (std::vector<Vec3Int>& cells : HintSolver::BreakIntoUnlockableLayers(board))
        splitter.FillLayer(std::move(cells));
}

// A negative seed leaves a negative remainder, and so gets neither rule.
LayerSplitter::LayerSplitter(const BoardData& board, int seed)
    : _chance(seed), _avoidSimilar(seed % kPaletteRules >= 2), _halve(seed % 2 == 1) {
    for (TileList& tiles : TileUtils::GroupByMatchKey(board.BoardTiles()))
        _kinds.push_back({std::move(tiles)});
}

void LayerSplitter::FillLayer(std::vector<Vec3Int> cells) {
    _chance.Order(cells);
    std::vector<Kind*> candidates;
    std::vector<Kind*> placed;
    for (const Vec3Int& cell : cells) {
        if (candidates.empty())
            candidates = Candidates();
        // The waves together must have no more cells than the board has tiles, or a refill comes
        // back empty and leaves nothing to draw.
        const auto picked = candidates.begin() + static_cast<std::ptrdiff_t>(_chance.Index(candidates.size()));
        Kind* kind = *picked;
        candidates.erase(picked);
        kind->tiles[kind->placed++]->SetPositionOnLayer(cell);
        placed.push_back(kind);
    }
    SetPalette(std::move(placed));
}

std::vector<LayerSplitter::Kind*> LayerSplitter::Candidates() {
    std::vector<Kind*> candidates;
    candidates.reserve(_kinds.size());
    for (Kind& kind : _kinds)
        if (kind.placed < kind.tiles.size())
            candidates.push_back(&kind);

    // An empty palette needs no case of its own: it shuns either no kind or all of them.
    const auto isShunned = [&](const Kind* kind) { return kind->inPalette == _avoidSimilar; };
    // Shunning is a preference: when all the kinds left are shunned, they all stay.
    if (!std::ranges::all_of(candidates, isShunned))
        std::erase_if(candidates, isShunned);
    // The draw goes by index, so sorting by the next tile's id keeps a seed's result independent
    // of the order of `_kinds`.
    std::ranges::sort(candidates, {}, [](const Kind* kind) { return kind->tiles[kind->placed]->ID(); });
    return candidates;
}

void LayerSplitter::SetPalette(std::vector<Kind*> placed) {
    if (_halve) {
        _chance.Order(placed);
        // Rounds up: of 5 entries, 3 stay.
        placed.resize((placed.size() + 1) / 2);
    }
    for (Kind& kind : _kinds)
        kind.inPalette = false;
    for (Kind* kind : placed)
        kind->inPalette = true;
}

} // namespace zolvane
