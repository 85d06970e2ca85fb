// The part of BoardManager that carries moves and matches through the model and onto the screen.
#include "engine/core/Waits.h"
#include "framework/ui/UIState.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/tiles/TileAnimationsHandler.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace zolvane {

using ListExtensions::Contains;

namespace {

constexpr Seconds kMoveDuration = 300ms;
constexpr Seconds kFloatingItemDelay = 500ms;

} // namespace

// Both halves are needed: free tiles are of no use with a full tank, and room is of no use when
// every tile is locked. OnTilesMatched uses this to tell a game that goes on from one that needs
// the state check.
bool BoardManager::CanTakeAnyTile() const {
    const BoardData& board = GetBoardData();
    return !board.IsTankFull() && std::ranges::any_of(board.BoardTiles(), &TileData::IsInteractable);
}

// The model is brought fully up to date, floating items included, before either event is sent, so
// subscribers do not see a board halfway through the move.
void BoardManager::OnTileMovedToTank(TileData& tile, bool updateVisual) {
    TakeIntoTank(tile, updateVisual);
    UnblockFloatingItems();
    OnMoveToTankCompletedEvent.Invoke();
    _references.boardDataChangedEvent.Invoke();
}

// The same change to the model as OnTileMovedToTank, but without its events and without flights
// for the floating items.
void BoardManager::MoveTileToTankUnseen(TileData& tile) {
    TakeIntoTank(tile, true);
    UnblockFloatingItems(false);
}

void BoardManager::TakeIntoTank(TileData& tile, bool updateVisual) {
    BoardData& board = GetBoardData();
    board.SimulateMoveTileToTank(tile, updateVisual);
    board.MoveTileToTank(tile, updateVisual);
    // The rockets fly only once the match has played. Until they hit, the board owes them.
    if (tile.Type() == TileType::Firework && tile.IsInStock())
        ++board.Pending.Fireworks;
}

// Taking one item away can uncover another, so the search repeats until it finds none. With item A
// lying on item B, the first pass takes A and the second takes B. Each pass removes what it found
// from the board, which is what ends the loop.
void BoardManager::UnblockFloatingItems(bool shown) {
    BoardData& board = GetBoardData();
    while (true) {
        const TileList items = TileUtils::Where(
            board.BoardTiles(), [](const TileData& tile) { return tile.IsFloatingItem() && tile.TopFree(); });
        if (items.empty())
            return;
        // The list is captured by value because the flight starts 500 ms later, long after this
        // pass of the loop is over. The model does not wait for it: the items leave the board at
        // once, below.
        if (shown)
            CallDelayed(_boardScope, kFloatingItemDelay, [this, items] { MoveTilesToStock(items); });
        board.MoveTilesToStock(items, true);
    }
}

// Returns false, with a wobble and no change to the model, if the tiles do not match or if one is
// locked while checkInteractable is set. True means that the match has been entered in the model
// and its animation started, not that it has finished.
bool BoardManager::TryMatchTiles(bool byClick, bool byFirework, bool checkInteractable, const TileList& tiles) {
    if (!BoardData::CanMatchTiles(tiles) ||
        (checkInteractable && !std::ranges::all_of(tiles, &TileData::IsInteractable))) {
        WobbleTiles(tiles);
        return false;
    }
    BoardData& board = GetBoardData();
    // One highlighted tile in the match clears the highlight from all the board's tiles, not just
    // from the matched ones.
    if (std::ranges::any_of(tiles, &TileData::IsHighlighted))
        for (TileData* tile : board.Tiles())
            tile->SetHighlighted(false);

    // Registered before the model changes and its event goes out, so that IsSettled already says
    // no to whoever asks during that event.
    OnTilesStartMatch(tiles);
    // The model goes first: the animation ends with the game-state check, which must see the tiles this one uncovers.
    OnTilesMovedToStock(tiles);
    board.AddMove(tiles, byClick, byFirework);
    peers.tileAnimations->MatchTiles(*this, tiles);
    return true;
}

// Changes the model as TryMatchTiles does, but checks nothing: the caller must pass tiles that
// match. It sends no event and leaves _matchingTiles alone, so no OnTilesMatched is needed
// afterwards.
void BoardManager::MatchTilesUnseen(const TileList& tiles, bool byClick, bool byFirework) {
    BoardData& board = GetBoardData();
    board.MoveTilesToStock(tiles, true);
    UnblockFloatingItems(false);
    board.AddMove(tiles, byClick, byFirework);
}

bool BoardManager::IsMatchable(const TileData& candidate, const TileData& tile) {
    return BoardData::IsMatchable(candidate, tile);
}

// A tile that is already registered is not added again, so the list holds each matching tile once.
void BoardManager::OnTilesStartMatch(const TileList& tiles) {
    for (TileData* tile : tiles)
        if (!Contains(_matchingTiles, tile))
            _matchingTiles.push_back(tile);
}

// One special tile decides for the whole match, and the wisdom challenge goes before the daily
// one. Those two branches do not clear _matchingTiles: the board stays unsettled until
// OnTilesMatched or OnTilesMatchCancelled is called for these tiles.
void BoardManager::HandOnMatch(const TileList& tiles) {
    if (std::ranges::any_of(tiles, &TileData::IsWisdomChallenge))
        OnWisdomTilesMatched(tiles);
    else if (std::ranges::any_of(tiles, &TileData::IsDailyChallenge))
        PlayDailyTilesCollectedAnimation();
    else
        OnTilesMatched(tiles);
}

void BoardManager::OnWisdomTilesMatched(const TileList& tiles) {
    const TileData* piece = GetBoardData().WisdomChallengeTile();
    if (!piece)
        return;
    // The mean of the places where the tiles are shown, read before any of them is moved below.
    // Dividing each term gives the same as dividing the sum: x of 0, 3 and 6 adds 0 + 1 + 2 = 3.
    Vec3 centre(0);
    for (const TileData* tile : tiles)
        centre += BoardView().GetTilePosition(*tile) / static_cast<float>(tiles.size());
    // The piece glides to the centre over 300 ms, while its partners go to the stock at once and
    // leave it alone on the screen.
    piece->SetPosition(centre, false, kMoveDuration);
    for (const TileData* tile : tiles)
        if (tile != piece)
            tile->SetPosition(BoardView().StockPosition(), false, 0s);
    _references.onWisdomChallengeTileCollectedEvent.Invoke(piece->ID());
}

void BoardManager::PlayDailyTilesCollectedAnimation() {
    if (peers.dailyTilesCollectedState)
        peers.dailyTilesCollectedState->Activate();
}

// The tiles must leave _matchingTiles before the test for other matches, or this match would count
// itself as still playing.
void BoardManager::OnTilesMatched(const TileList& tiles) {
    OnMoveCompletedEvent.Invoke();
    OnTilesMatchCancelled(tiles);
    if (tiles.size() == 3 &&
        std::ranges::all_of(tiles, [](const TileData* tile) { return tile->Type() == TileType::Flower; }))
        peers.analytics->SendSummitryMilestone("collect_3_flower_tiles");
    // Several matches can overlap. Only the one that finishes last goes on to auto-complete or the
    // state check.
    if (!_matchingTiles.empty())
        return;
    // While the player can still take a tile, nothing is decided and auto-complete may try; its
    // refusal needs no handling. A finished or stuck board goes to the state check, unless tiles
    // are still moving in the tank.
    if (!GetBoardData().GameFinished() && CanTakeAnyTile())
        TryAutoCompleteGame();
    else if (!BoardView().TankHasAnimatedTiles())
        peers.gameplayManager->CheckGameState(false);
}

void BoardManager::OnTilesMatchCancelled(const TileList& tiles) {
    std::erase_if(_matchingTiles, [&](TileData* tile) { return Contains(tiles, tile); });
}

// Moves what is on the screen and not the model, which the callers change for themselves.
void BoardManager::MoveTilesToStock(const TileList& tiles) const {
    for (const TileData* tile : tiles)
        tile->SetPosition(BoardView().StockPosition(), false, kMoveDuration);
}

void BoardManager::OnTilesMovedToStock(const TileList& tiles) {
    GetBoardData().MoveTilesToStock(tiles, true);
    // Nothing else could collect an item that these tiles were the last to cover.
    UnblockFloatingItems();
    _references.boardDataChangedEvent.Invoke();
}

void BoardManager::MoveTilesToBoardData(const TileList& tiles) {
    GetBoardData().MoveTilesToBoard(tiles);
    _references.boardDataChangedEvent.Invoke();
}

// The model takes the whole batch first, with one event for all of it, and then each tile moves to
// the place that belongs to its grid position. With moveOnly, opacity and ray casts stay as they
// are; otherwise a tile that was hidden becomes visible and clickable again.
void BoardManager::MoveTilesToBoard(const std::vector<int>& ids, bool moveOnly, bool byUndo) {
    const TileList tiles = GetBoardData().GetTiles(ids);
    MoveTilesToBoardData(tiles);
    for (const TileData* tile : tiles) {
        tile->SetBoardPosition(GetPositionByGridPosition(tile->GridPosition()), kMoveDuration, byUndo);
        if (!moveOnly) {
            tile->SetOpacity(1, 0s, true, true);
            tile->SetIgnoreRayCast(false);
        }
    }
}

// The tank's positions are updated last, when the tile is already back on the board in the model.
// The list form above does not do this for its callers.
void BoardManager::MoveTileToBoard(int tileId, bool moveOnly, bool byUndo) {
    MoveTilesToBoard({tileId}, moveOnly, byUndo);
    GetBoardData().UpdateTankTilePositions();
}

} // namespace zolvane
