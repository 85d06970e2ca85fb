/*
 * Picks the firework's tiles from those that are not highlighted. A triple starts from a free
 * tile, tried in random order; frozen, memory and target tiles are looked for first, and a plain
 * triple only if that finds nothing. The result is empty when no triple can be made.
 */
#include "gameplay/powerups/FireworkTargets.h"

#include "framework/util/ListExtensions.h"
#include "gameplay/powerups/Partners.h"

namespace zolvane::FireworkTargets {

using EnumerableExtensions::Shuffle;
using TileUtils::Where;

namespace {

TileList SpecialTarget(const TileList& candidates) {
    for (TileData* tile : candidates) {
        // A frozen tile needs no partners: the list holds the same tile three times.
        if (tile->IsFrozen())
            return TileList(kMatchSize, tile);
        if (!tile->IsMemoryEffect() && !tile->IsTargetTile())
            continue;
        const TileList partners = Shuffle(UnfrozenPartners(candidates, *tile));
        TileList triple{tile};
        // Partners with the same effect go in first; the others only fill what is left.
        FillUp(triple, Where(partners, [tile](const TileData& other) { return other.Effect() == tile->Effect(); }));
        FillUp(triple, partners);
        if (std::ssize(triple) == kMatchSize)
            return triple;
    }
    return {};
}

TileList PlainTarget(const TileList& candidates, const TileList& possiblePartners) {
    for (TileData* tile : candidates) {
        TileList triple{tile};
        // Unlike in SpecialTarget, the partners may lie covered here; only the first tile has to
        // be free.
        FillUp(triple, Shuffle(UnfrozenPartners(possiblePartners, *tile)));
        if (std::ssize(triple) == kMatchSize)
            return triple;
    }
    return {};
}

} // namespace

TileList Choose(const BoardData& board) {
    const TileList unhinted = Where(board.BoardTiles(), std::not_fn(&TileData::IsHighlighted));
    const TileList candidates = Shuffle(Where(unhinted, &TileData::TopFree));
    const TileList special = SpecialTarget(candidates);
    return special.empty() ? PlainTarget(candidates, unhinted) : special;
}

} // namespace zolvane::FireworkTargets
