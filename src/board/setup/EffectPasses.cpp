/*
 * Lays effects on a dealt board in five passes, each of which works with the tiles that the
 * earlier ones left plain, so their order decides who gets first pick. Apart from ice and
 * fireworks, a pass draws a layer by weight and then looks for plain tiles there. Only the frozen
 * pass can follow the level's seed. The one tile that may lose an earlier effect is the mirror in
 * a memory pair.
 */
#include "board/setup/EffectPasses.h"

#include "board/random/ZolvaneExtensions.h"
#include "board/solver/HintSolver.h"

#include <algorithm>
#include <functional>
#include <set>

namespace zolvane {

using EnumerableExtensions::Shuffle;
using TileUtils::Where;

namespace {

/// An adventure ends with its last objective tile, so those stay off the lowest layers.
constexpr int kLowestAdventureLayer = 2;
constexpr int kLowestPartnerLayer = 1;
// A drawn layer may hold no fitting triple, so a failed try is allowed for: 3 effects get 6 tries.
constexpr int kTriesPerEffect = 2;

TileList OnLayer(const TileList& tiles, int layer) {
    return Where(tiles, [&](const TileData& tile) { return tile.Layer() == layer; });
}

bool CanChangeLook(const TileData* tile) {
    return !tile->IsEffectTile() && !tile->IsFeatureType();
}

// An empty list changes nothing, so a failed search can be passed in as it is.
void SetEffect(const TileList& tiles, TileEffect effect) {
    for (TileData* tile : tiles)
        tile->SetEffectType(effect);
}

} // namespace

// The top layer is read once, so the weights keep their meaning while the last pass moves tiles to
// the stock.
EffectPasses::EffectPasses(BoardData& board, const LevelData& level)
    : _board(board), _level(level), _maxLayer(board.MaxLayer()) {}

void EffectPasses::InitializeEffectTiles() {
    PlaceFrozenTiles();
    PlaceMemoryTiles();
    PlaceTargets();
    PlaceFireworks();
    PlaceFloatingItems();
}

// Adds the weights up and sees where a random point falls. With weights 1 and 3 and `maxLayer` 5
// the totals are 1 and 4; a random value of 0.5 gives the point 2, which falls in the second step,
// layer 4. Negative weights count as 0, and there is no layer if nothing has weight.
std::optional<int> EffectPasses::GetLayerByProbability(const std::vector<int>& weights, int maxLayer) {
    std::vector<double> totals;
    for (int depth = 0; depth < maxLayer && depth < std::ssize(weights); ++depth)
        totals.push_back((totals.empty() ? 0 : totals.back()) + std::max(weights[depth], 0));
    if (totals.empty())
        return std::nullopt;
    // The total must be strictly greater than the point, so a layer of weight 0 is not chosen even
    // at point 0.
    const auto chosen = std::ranges::upper_bound(totals, RandomValue() * totals.back());
    if (chosen == totals.end())
        return std::nullopt;
    return maxLayer - static_cast<int>(chosen - totals.begin());
}

void EffectPasses::PlaceFrozenTiles() {
    if (_board.IsAdventureGame() && _board.Objective != LevelObjective::frozen_tiles)
        return;
    const int lowestLayer = _board.IsAdventureGame() || _board.IsAdventureBucket() ? kLowestAdventureLayer : 0;
    const TileList candidates =
        Where(_board.Tiles(), [&](const TileData& tile) { return tile.Layer() >= lowestLayer; });

    int count = candidates.empty() ? 0 : _level.FrozenTilesCount;
    for (int attempt = 0; count > 0 && attempt < _board.TileCount(); ++attempt) {
        // The attempt shifts the seed, or each draw would return the same tile. A tile that is
        // already frozen uses up an attempt, so fewer may be placed.
        TileData* tile = _level.Seed < 0
                             ? ListExtensions::Random(candidates)
                             : ZolvaneExtensions::RandomBySeed(candidates, OffsetSeed(_level.Seed, attempt));
        if (CanChangeLook(tile)) {
            tile->SetEffectType(TileEffect::Frozen);
            --count;
        }
    }
}

void EffectPasses::PlaceMemoryTiles() {
    // Layers that are used up lose their weight, or drawing again might never end.
    std::vector<int> openWeights = _level.MemoryTilesWeights;
    for (int count = Bounded(_level.MemoryTilesCount); count > 0;) {
        // The last tile goes alone and draws from the full weights. If its layer has no plain
        // tile, the pass ends.
        const bool isLast = count == 1;
        const std::optional<int> layer =
            GetLayerByProbability(isLast ? _level.MemoryTilesWeights : openWeights, _maxLayer);
        // No open layer has any weight left. Counting down leads to the last tile or the end,
        // where a bare retry would loop forever.
        if (!layer) {
            --count;
            continue;
        }
        const TileList candidates = OnLayer(PlainTiles(), *layer);
        if (candidates.empty()) {
            if (isLast)
                return;
            // Undoes the step from weight to layer: with a top layer of 5, layer 4 is weight 1.
            openWeights[_maxLayer - *layer] = 0;
            continue;
        }
        const TileList chosen = isLast ? TileList{candidates.front()} : PickMemoryPair(candidates);
        SetEffect(chosen, TileEffect::Memory);
        count -= static_cast<int>(chosen.size());
    }
}

TileList EffectPasses::PickMemoryPair(const TileList& candidates) const {
    // The mirror is taken whatever it carries: the board should look symmetrical.
    for (TileData* candidate : candidates)
        if (TileData* mirror = _board.GetSymmetricalTile(*candidate))
            return {candidate, mirror};
    return {candidates.front()};
}

void EffectPasses::PlaceTargets() {
    int triples = Bounded(_level.TargetPairsCount);
    for (int tries = kTriesPerEffect * triples; tries > 0 && triples > 0; --tries) {
        const int layer = AnyLayerByProbability(_level.TargetTilesWeights);
        const TileList triple = FindTriple(PlainTiles(), layer, layer);
        SetEffect(triple, TileEffect::Target);
        triples -= triple.empty() ? 0 : 1;
    }
}

void EffectPasses::PlaceFireworks() {
    int count = _level.FireworkPairsCount;
    if (count <= 0)
        return;
    // The combinations are worked out once, before any firework is placed. The look check then
    // rejects a triple that shares a tile with one already chosen.
    for (const TileList& triple : Shuffle(HintSolver(_board).AllCombinations())) {
        // The winning order can name a tile twice. Two fireworks would leave the level without a way to win.
        const bool isWhole = std::set(triple.begin(), triple.end()).size() == kMatchSize;
        if (count > 0 && isWhole && std::ranges::all_of(triple, CanChangeLook)) {
            SetEffect(triple, TileEffect::Firework);
            --count;
        }
    }
}

void EffectPasses::PlaceFloatingItems() {
    const auto isBlocked = [](const TileData& tile) { return !tile.TopFree() || !tile.SideFree(); };
    int count = Bounded(_level.FloatingItemsCount);
    for (int tries = kTriesPerEffect * count; tries > 0 && count > 0; --tries) {
        const int layer = AnyLayerByProbability(_level.FloatingItemsWeights);
        // A count of 6 runs as triple, single, triple, single: 6, 4, 3, 1, 0.
        const bool asTriple = count % kMatchSize == 0;
        // The partners of a single item leave the board, so they may come from any layer up to the
        // top.
        const TileList triple = FindTriple(Where(PlainTiles(), isBlocked), layer, asTriple ? layer : _maxLayer);
        if (triple.empty())
            continue;
        if (asTriple) {
            SetEffect(triple, TileEffect::FloatingItem);
            // A triple counts as two, so singles follow it.
            count -= 2;
        } else {
            // Its partners would have nothing left to match with.
            triple[0]->SetEffectType(TileEffect::FloatingItem);
            triple[1]->SetLocation(TileLocation::Stock);
            triple[2]->SetLocation(TileLocation::Stock);
            --count;
        }
    }
}

TileList EffectPasses::FindTriple(const TileList& tiles, int layer, int topLayer) const {
    const int lowestLayer = _board.IsAdventureGame() ? kLowestAdventureLayer : kLowestPartnerLayer;
    // The first tile with two partners on one layer wins. From `layer` 3 and `topLayer` 5,
    // partners are sought on 5, then 4, and so on down, so they may lie below the first tile.
    for (TileData* candidate : OnLayer(tiles, layer)) {
        const TileList matching = BoardData::MatchableWith(tiles, *candidate);
        for (int partnerLayer = topLayer; partnerLayer >= lowestLayer; --partnerLayer)
            if (const TileList partners = OnLayer(matching, partnerLayer); partners.size() >= 2)
                return {candidate, partners[0], partners[1]};
    }
    return {};
}

int EffectPasses::AnyLayerByProbability(const std::vector<int>& weights) const {
    const std::optional<int> layer = GetLayerByProbability(weights, _maxLayer);
    // Without usable weights the bottom layer can come up too, which the weights never give.
    return layer ? *layer : RandomRange(0, _maxLayer + 1);
}

TileList EffectPasses::PlainTiles() const {
    return Shuffle(Where(_board.BoardTiles(), std::not_fn(&TileData::IsEffectTile)));
}

int EffectPasses::Bounded(int count) const {
    return std::clamp(count, 0, 2 * _board.TileCount());
}

} // namespace zolvane
