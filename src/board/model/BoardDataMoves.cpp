// The part of BoardData that moves tiles: the tank, matching and the move log.
#include "board/model/BoardData.h"

#include <algorithm>

namespace zolvane {

using TileUtils::MatchCriterion;

namespace {

// The id breaks ties, so equal slots give the same order each time.
void SortBySlot(TileList& row) {
    // Slots can be equal after an undo that left gaps.
    std::ranges::sort(row, {}, [](const TileData* tile) { return std::pair(tile->TankPosition(), tile->ID()); });
}

// The row must be sorted: slots 0, 3 and 4 become 0, 1 and 2 in row order.
void CloseGaps(const TileList& row) {
    int slot = 0;
    for (TileData* tile : row)
        tile->SetTankSlot(slot++);
}

void ShowAsTaken(TileData& tile) {
    tile.SetMerged(true);
    tile.SetHighlighted(false);
    tile.SetFaceUp(true);
}

} // namespace

TileList BoardData::TankTiles() const {
    TileList row;
    row.reserve(kTankSlotsWithExtra);
    for (TileData* tile : Tiles())
        if (tile->IsInTank())
            row.push_back(tile);
    SortBySlot(row);
    return row;
}

int BoardData::TankSpaceLeft() const {
    const auto taken = std::ranges::count_if(Tiles(), [](const TileData* tile) { return tile->IsInTank(); });
    return MaxTilesInTank - static_cast<int>(taken);
}

// Comparing with the first tile is enough because equal keys are transitive. The first is also
// compared with itself, so a lone floating item fails. An empty list gives false.
bool BoardData::CanMatchTiles(const TileList& tiles) {
    return !tiles.empty() &&
           std::ranges::all_of(tiles, [&](const TileData* tile) { return CanMatchTiles(*tiles.front(), *tile); });
}

bool BoardData::CanMatchTiles(const TileData& first, const TileData& second) {
    return MatchCriterion(first) == MatchCriterion(second) && !first.IsFloatingItem() && !second.IsFloatingItem();
}

bool BoardData::IsMatchable(const TileData& candidate, const TileData& tile) {
    return candidate.ID() != tile.ID() && CanMatchTiles(candidate, tile);
}

TileList BoardData::MatchableWith(const TileList& tiles, const TileData& tile) {
    return TileUtils::Where(tiles, [&tile](const TileData& candidate) { return IsMatchable(candidate, tile); });
}

// Searches from the right. In a row A B A C a new A gets slot 3, and C has to move.
int BoardData::TankSlotFor(const TileList& row, const TileData& tile) {
    const int end = static_cast<int>(row.size());
    for (int slot = end; slot > 0; --slot)
        if (MatchCriterion(*row[slot - 1]) == MatchCriterion(tile))
            return slot;
    return end;
}

TileList BoardData::FindTankMatch(const TileList& row) {
    const auto keyOf = [](const TileData* tile) { return MatchCriterion(*tile); };
    // The largest group wins, and the leftmost among equals.
    const TileData* leader = nullptr;
    // Starting one below the match size lets only a full group become leader. With A A A B B B B
    // the four B win.
    std::ptrdiff_t largest = kMatchSize - 1;
    for (const TileData* tile : row)
        if (const auto size = std::ranges::count(row, keyOf(tile), keyOf); size > largest) {
            leader = tile;
            largest = size;
        }
    if (!leader)
        return {};

    TileList match = row;
    std::erase_if(match, [&](const TileData* tile) { return keyOf(tile) != keyOf(leader); });
    // The group is at least this large, so this only cuts: the leftmost three leave and a fourth
    // stays.
    match.resize(kMatchSize);
    return match;
}

void BoardData::SimulateMoveTileToTank(TileData& tile, bool updateVisual) {
    TileList row = TankTiles();
    PutInTank(tile, row, updateVisual);
}

// The slot is an index into the row, so it fits the tank positions only when there are no gaps.
// With A A B C a new A takes slot 2, B and C move to 3 and 4, and after the match they close up to
// 0 and 1.
bool BoardData::PutInTank(TileData& tile, TileList& row, bool updateVisual) {
    const int slot = TankSlotFor(row, tile);
    for (size_t shifted = slot; shifted < row.size(); ++shifted)
        row[shifted]->SetTankSlot(row[shifted]->TankPosition() + 1);
    // Has to be asked before SetLocation, after which the tile would count as in the tank already.
    if (!tile.IsInTank())
        row.push_back(&tile);
    tile.SetLocation(TileLocation::Tank);
    tile.SetTankSlot(slot);
    SortBySlot(row);
    return CheckTank(row, updateVisual);
}

void BoardData::CheckTank(bool updateVisual) {
    TileList row = TankTiles();
    CheckTank(row, updateVisual);
}

// Removes one match at most; a second group waits for the next check.
bool BoardData::CheckTank(TileList& row, bool updateVisual) {
    const TileList match = FindTankMatch(row);
    if (match.empty())
        return false;
    SendToStock(match, updateVisual);
    std::erase_if(row, [](const TileData* tile) { return tile->IsInStock(); });
    CloseGaps(row);

    // SendToStock has just refreshed the flags, so ice uncovered by this move thaws too.
    const TileList ice = FrozenTiles();
    for (TileData* tile : ice)
        tile->SetFreezeValue(tile->FreezeValue() - 1);
    // The interactable flags depend on the ice, which has changed since the check in SendToStock.
    if (!ice.empty())
        CheckInteractableTiles();
    return true;
}

void BoardData::MoveTileToTank(TileData& tile, bool updateVisual) {
    if (updateVisual)
        ShowAsTaken(tile);
    CheckInteractableTiles();
}

void BoardData::MoveTilesToTank(const TileList& tiles) {
    for (TileData* tile : tiles)
        ShowAsTaken(*tile);
    CheckInteractableTiles();
}

void BoardData::MoveTilesToStock(const TileList& tiles, bool updateVisual) {
    // Read before SendToStock, which changes the locations.
    const bool leavesGap = std::ranges::any_of(tiles, &TileData::IsInTank);
    SendToStock(tiles, updateVisual);
    // The next tiles would otherwise land on slots that are taken.
    if (leavesGap)
        UpdateTankTilePositions();
}

void BoardData::SendToStock(const TileList& tiles, bool updateVisual) {
    for (TileData* tile : tiles) {
        if (updateVisual)
            ShowAsTaken(*tile);
        tile->SetLocation(TileLocation::Stock);
    }
    // A hint shown for this face has served its purpose.
    if (updateVisual && !tiles.empty())
        for (TileData* hinted : HighlightedTiles())
            if (CanMatchTiles(*hinted, *tiles.front()))
                hinted->SetHighlighted(false);
    // Runs after the locations change, since tiles can leave straight from the board and uncover
    // others.
    CheckInteractableTiles();
}

// The cell is not touched, and neither are the slots of the tiles that stay in the tank.
void BoardData::MoveTilesToBoard(const TileList& tiles) {
    for (TileData* tile : tiles) {
        tile->SetMerged(false);
        tile->SetHighlighted(false);
        tile->SetLocation(TileLocation::Board);
    }
    CheckInteractableTiles();
}

void BoardData::UpdateTankTilePositions() {
    CloseGaps(TankTiles());
}

void BoardData::SimulateMove(const TileList& tiles) {
    TileList row = TankTiles();
    bool isChecked = false;
    for (TileData* tile : tiles) {
        // Holds only for the latest tile: a match by an earlier one says nothing about tiles
        // placed since.
        isChecked = PutInTank(*tile, row, true);
        // Tested after any match has left, so a tile that fills the last slot and completes a
        // match does not stop the sequence.
        if (std::ssize(row) >= MaxTilesInTank)
            return;
    }
    // A match after the last tile has just looked at the board as it is now. Play-outs spend a good part of their
    // time on these checks.
    if (isChecked)
        for (TileData* tile : tiles)
            ShowAsTaken(*tile);
    else
        MoveTilesToTank(tiles);
}

void BoardData::AddMove(const std::vector<int>& ids) {
    for (const int id : ids)
        Moves.push_back({.ID = id});
}

void BoardData::AddMove(const TileList& tiles) {
    for (const TileData* tile : tiles)
        AddMove(*tile);
}

void BoardData::AddMove(const std::vector<int>& ids, bool byClick, bool byFirework) {
    // Without ids it would read as tile 0's single move.
    if (!ids.empty())
        Moves.push_back({.IDs = ids, .click = byClick, .firework = byFirework});
}

void BoardData::AddMove(const TileList& tiles, bool byClick, bool byFirework) {
    AddMove(TileUtils::IdsOf(tiles), byClick, byFirework);
}

void BoardData::RemoveMove(int id) {
    const auto found = std::ranges::find_if(Moves, [&](const MoveData& move) { return move.IsSingleMoveOf(id); });
    if (found != Moves.end())
        Moves.erase(found);
}

// Walks back from the end and skips composite moves, which stay in the log. With moves 4, 7, a
// composite and 9, a count of 2 gives tiles 7 and 9; a short log gives fewer.
void BoardData::UndoLastMoves(int count) {
    std::vector<int> ids;
    for (auto move = Moves.rbegin(); move != Moves.rend() && std::ssize(ids) < count; ++move)
        if (!move->IsComposite())
            ids.insert(ids.begin(), move->ID);
    MoveTilesToBoard(GetTiles(ids));
    // Erasing waits until the walk is over, as it would invalidate the iterators.
    for (const int id : ids)
        RemoveMove(id);
}

} // namespace zolvane
