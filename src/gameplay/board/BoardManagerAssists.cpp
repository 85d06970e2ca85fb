// The part of BoardManager that helps the player: auto-complete, and the feedback on a locked tile.
#include "engine/core/Runtime.h"
#include "engine/core/Waits.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/powerups/PowerUpsHandler.h"

#include <cstdint>

namespace zolvane {

namespace {

// Held for the whole animation and tested in TryAutoCompleteGame, so a match that ends during a
// run cannot start a second one.
constexpr const char* kAutoCompleteProcess = "auto_complete_animation";

constexpr Seconds kMessageDuration = 1300ms;
constexpr Seconds kFlightTime = 300ms;
constexpr Seconds kRoundDelay = 300ms;
constexpr Seconds kAdventureRoundDelay = 100ms;
constexpr Seconds kFinishAnimationDelay = 2s;
/// Input stays blocked for this long after the last round, while the win gets under way.
constexpr Seconds kClosingDelay = 1s;

constexpr int kSmartMoves = 3;
constexpr int kUnseeded = -1;

} // namespace

// Plays one hint, or up to three when smart. HintMove is asked anew each time instead of planning
// all three at once, and the loop ends early when the board runs out of tiles.
void BoardManager::NextMove(bool smartMove) {
    const BoardData& board = GetBoardData();
    for (int moves = smartMove ? kSmartMoves : 1; moves > 0 && board.HasAnyTileOnBoard(); --moves)
        for (TileData* tile : board.HintMove(smartMove, kUnseeded, false)) {
            // The room is tested before each tile, not once per hint. If the tank fills partway,
            // this return drops the rest of the hint and the remaining hints, while the tiles
            // already played stay played.
            if (!BoardView().CanTankStoreTileCount(1))
                return;
            PlayTile(*tile, false);
        }
}

// A refusal is silent: without force and with no room, the tile stays where it is and the caller
// gets no sign. PlayAutoCompleteRound therefore counts tiles to learn whether anything moved.
void BoardManager::PlayTile(TileData& tile, bool force) {
    if (!force && !BoardView().CanTankStoreTiles())
        return;
    // Set before the tile is handed over, so StoreTile meets it as interactable whatever its state
    // on the board was.
    tile.SetInteractable(true);
    BoardView().StoreTile(tile, force, true);
}

// Returns whether an animation was started. The task is not awaited, so true means that tiles are
// still to move. An adventure board with none of its adventure tiles left skips the conditions of
// MayAutoComplete and plays forced moves against a time limit; other boards must pass them and use
// real moves.
bool BoardManager::TryAutoCompleteGame() {
    if (_references.inputsHandler.HasProcess(kAutoCompleteProcess))
        return false;
    const BoardData& board = GetBoardData();
    if (board.IsAdventureGame() && board.AdventureTiles().empty())
        ShowAutoCompleteGameAnimation(false, kAdventureRoundDelay, kFinishAnimationDelay);
    else if (MayAutoComplete())
        ShowAutoCompleteGameAnimation(true, kRoundDelay, kFinishAnimationDelay);
    else
        return false;
    return true;
}

bool BoardManager::MayAutoComplete() const {
    const AutoCompleteData& config = _references.autoCompleteConfig.Value();
    const BoardData& board = GetBoardData();
    const auto isPlainAndFree = [](const TileData* tile) { return tile->TopFree() && !tile->IsFeatureType(); };
    // The stored level counts from 0: with a min_level of 10, a stored 9 passes because 9 + 1 >=
    // 10. The sum is made in 64 bits so that the largest int cannot overflow. IsBoardWinnable
    // stands last, so it runs only when all the other conditions hold.
    return _references.autoCompleteSetting.Value() && config.enabled &&
           std::int64_t{_references.playerLevel.Value()} + 1 >= config.min_level &&
           board.TilesLeft() <= config.max_tiles && std::ranges::all_of(board.BoardTiles(), isPlainAndFree) &&
           _matchingTiles.empty() && !BoardView().TankHasFeatureTiles() &&
           !_references.inputsHandler.HasProcess(PowerUpsHandler::FireworkBlockerId) && board.IsBoardWinnable();
}

Task<> BoardManager::ShowAutoCompleteGameAnimation(bool realMoves, Seconds delay, Seconds finishAnimationDelay) {
    // Ties the rest of the task to the board's scope, so it does not go on playing tiles after
    // that scope has ended.
    co_await EndsWith(_boardScope);
    ScopedProcess blocker = _references.inputsHandler.Hold(kAutoCompleteProcess);
    BoardView().ShowMessage("autocomplete_message");
    co_await Delay(kMessageDuration);
    co_await PlayRemainingTiles(realMoves, delay, finishAnimationDelay);
    // Released by hand, not at the end of the scope, so that the process is no longer held when
    // CheckGameState runs below.
    blocker.Release();
    // If it could not go on, it may have left the player stuck. Whatever still moves asks for the check itself.
    if (IsSettled())
        peers.gameplayManager->CheckGameState(false);
}

// Real moves obey the tank and give up when stuck. Otherwise the rounds go on until the board is
// empty or the time is up, and a round that moves nothing is simply tried again.
Task<> BoardManager::PlayRemainingTiles(bool realMoves, Seconds delay, Seconds finishAnimationDelay) {
    // The clock starts after the message. With the adventure values a round takes at least 300 ms
    // + 100 ms, so rounds can start at 0, 400, 800, 1200 and 1600 ms. At 2000 ms the limit is
    // reached: five rounds at most.
    const Elapsed finishTime = GetTimeline().Time() + finishAnimationDelay;
    const auto finishAnimation = [&] { return !realMoves && GetTimeline().Time() >= finishTime; };

    while (GetBoardData().HasAnyTileOnBoard()) {
        if (finishAnimation()) {
            peers.gameplayManager->CheckGameState(true);
            break;
        }
        // A real round that moved nothing would repeat without end. Returning here skips the
        // closing delay and leaves the state check to ShowAutoCompleteGameAnimation.
        if (!PlayAutoCompleteRound() && realMoves)
            co_return;
        co_await Delay(kFlightTime);
        // Once nothing moves any more, no more room will come.
        co_await Until([&] { return HasRoomForRound() || finishAnimation() || (realMoves && IsSettled()); });
        // The wait above can end for several reasons, so the room is tested again. Room that came
        // in the same moment as the board settled still lets the next round go ahead.
        if (realMoves && !HasRoomForRound())
            co_return;
        co_await Delay(delay);
    }
    co_await Delay(kClosingDelay);
}

/// Returns whether any tile left the board.
bool BoardManager::PlayAutoCompleteRound() {
    const BoardData& board = GetBoardData();
    const std::size_t tilesBefore = board.BoardTiles().size();
    // Adventure rounds take the tiles that the bomb power-up would pick and force them into the
    // tank. Other rounds follow an ordinary hint and respect the tank's room.
    const TileList tiles =
        board.IsAdventureGame() ? peers.powerUps->GetTilesForBombPowerUp() : board.HintMove(false, kUnseeded, false);
    for (TileData* tile : tiles)
        PlayTile(*tile, board.IsAdventureGame());
    // Compares the board itself, not the length of the list, since PlayTile may have refused some
    // or all of the tiles.
    return board.BoardTiles().size() < tilesBefore;
}

// The last round may be smaller than a match: two tiles left on the board need two free slots, not
// kMatchSize. An empty board asks for none.
bool BoardManager::HasRoomForRound() const {
    const int tilesOnBoard = static_cast<int>(GetBoardData().BoardTiles().size());
    return BoardView().CanTankStoreTileCount(std::min(kMatchSize, tilesOnBoard));
}

// True when no match is playing and no tile is moving in the tank. Until then, a finishing match
// may still free slots or ask for the state check.
bool BoardManager::IsSettled() const {
    return _matchingTiles.empty() && !BoardView().TankHasAnimatedTiles();
}

void BoardManager::WobbleTiles(const TileList& tiles) {
    const std::vector<TileFeedbackType> types = GetBoardData().GetTilesFeedbackTypes(tiles);
    for (const TileData* tile : tiles)
        BoardView().WobbleTile(*tile, types);
}

void BoardManager::ShowTileFeedback(const TileData& tile, const std::vector<TileFeedbackType>& types, Vec3 position) {
    const BoardData& board = GetBoardData();
    // The order of the types decides: the first one still taught at this level wins. The limit is
    // inclusive, so locked_sides = 5 shows the hint up to a stored level of 5 and not at 6.
    const auto type = std::ranges::find_if(
        types, [this](TileFeedbackType each) { return LastLevelOfFeedback(each) >= _references.playerLevel.Value(); });
    if (type == types.end() || !board.TutorialId.empty())
        return;
    BoardView().ShowTileFeedback(*type, position);
    // Where locked tiles are shaded anyway, the shade says it all.
    if (_references.feedbackRedBlinking.Value() && !_references.highlightFreeTiles.Value() &&
        !board.ForceHighlightFreeTile)
        BlinkBlockers(tile, *type);
}

int BoardManager::LastLevelOfFeedback(TileFeedbackType type) const {
    switch (type) {
    case TileFeedbackType::LockedSide:
        return _references.feedbackConfig->locked_sides;
    case TileFeedbackType::LockedTop:
        return _references.feedbackConfig->locked_top;
    default:
        // Below any player level from 0 up, so the other types are passed over by the search in
        // ShowTileFeedback.
        return -1;
    }
}

// Every type but LockedSide is treated as locked from above. That holds because ShowTileFeedback
// passes on a type only if LastLevelOfFeedback gave it a level.
void BoardManager::BlinkBlockers(const TileData& tile, TileFeedbackType type) {
    const BoardData& board = GetBoardData();
    const TileList blockers = type == TileFeedbackType::LockedSide
                                  ? BoardData::GetTileSideBlockers(board.BoardTiles(), tile)
                                  : BoardData::GetTileTopBlockers(board.BoardTiles(), tile, board.MaxLayer());
    for (const TileData* blocker : blockers)
        BoardView().BlinkTile(*blocker);
}

} // namespace zolvane
