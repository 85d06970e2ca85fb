/*
 * Deals, shows, restores and clears the board of the active game type. InitializeBoard resets the
 * old board, fills the model, builds views from it and then places the tiles or has them shuffled
 * in; RestoreBoard skips the dealing and shows the model as it stands. Both end in
 * OnGameplayReady, which starts play. Almost everything here goes through GetBoardData, so the
 * game type must be switched before a board is dealt or restored. The peers and the board view
 * must also be set by then.
 */
#include "gameplay/board/BoardManager.h"

#include "board/levels/LevelData.h"
#include "board/tiles/GameData.h"
#include "engine/core/Random.h"
#include "framework/util/MathExtensions.h"
#include "gameplay/GameplayLog.h"
#include "gameplay/board/IWisdomChallenge.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/tiles/TileAnimationsHandler.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <cstdint>
#include <stdexcept>

namespace zolvane {

namespace {

/// Then its line has no room for its objective.
constexpr int kMaxAdventureDraws = 8;

/// From one tile to the next, before the board is fitted to its view.
Vec2 TilePitch() {
    return Vec2(BoardData::TileSpacing) + 2.0f * Vec2(BoardData::TileSize);
}

} // namespace

BoardManager::BoardManager(const References& references) : _references(references) {
    SwitchGameType(_activeGameType);
}

void BoardManager::SwitchGameType(GameType gameType) {
    _activeGameType = gameType;
    // Exactly one variable is in play afterwards. The constructor calls this too, so that holds
    // from the start. The board on screen is neither reset nor saved here.
    for (BoardDataVariable* variable : Variables())
        variable->isInPlay = variable == &ActiveVariable();
}

BoardDataVariable& BoardManager::ActiveVariable() const {
    switch (_activeGameType) {
    case GameType::Adventure:
        return _references.boardDataAdventuresVariable;
    case GameType::Daily:
        return _references.boardDataDailyChallengeVariable;
    default:
        return _references.boardDataVariable;
    }
}

std::array<BoardDataVariable*, 3> BoardManager::Variables() const {
    return {&_references.boardDataVariable, &_references.boardDataDailyChallengeVariable,
            &_references.boardDataAdventuresVariable};
}

UIView_Board& BoardManager::BoardView() const {
    if (!_boardView)
        throw std::logic_error("No scene with a board is loaded");
    return *_boardView.Get();
}

void BoardManager::SetBoardView(UIView_Board& view) {
    _boardView = &view;
}

void BoardManager::InitializeBoard(const LevelData& level, bool animate) {
    // First, because the views and flows of the last board point at the tiles that are about to go.
    ResetBoard();

    // An adventure without an objective tile would be won before the first tap, so its effects are drawn again.
    BoardData& board = GetBoardData();
    // SetUpBoard runs in the condition, so the eighth draw is the last: if it too has no objective
    // tile, that board is kept and its tiles are marked instead. Other game types return true and
    // leave after one draw.
    for (int draw = 1; !SetUpBoard(level) && board.AdventureTiles().empty(); ++draw) {
        if (draw == kMaxAdventureDraws) {
            kGameplayLog.Error("Level {} draws no objective tile: every tile becomes one", board.Id);
            for (TileData* tile : board.BoardTiles())
                tile->SetAdventure(true);
            break;
        }
    }

    CreateTileViews();
    InitializeTilesOnBoard(animate);
    // Without animation OnGameplayReady has already run by now, so onGameplayReadyEvent precedes
    // this event.
    _references.onBoardInitializedEvent.Invoke();
    _references.boardDataChangedEvent.Invoke();
}

bool BoardManager::SetUpBoard(const LevelData& level) {
    BoardData& board = GetBoardData();
    // GetForcedTiles runs as an argument, before the board is filled, so its daily test reads what
    // the board held until now.
    board.Initialize(level, GetForcedTiles(level));
    if (_references.specialTilesVisualsConfig->only_one_tile_for_seasons)
        UnifyFaces(TileType::Season);
    if (_references.specialTilesVisualsConfig->only_one_tile_for_flowers_season)
        UnifyFaces(TileType::Flower);
    if (board.IsProgressionGame()) {
        if (StartsWithExtraSlot())
            board.MaxTilesInTank = BoardData::kTankSlotsWithExtra;
        // Widened before adding, so that a Level at the top of the int range cannot overflow.
        board.TilesCollectionName = _references.tilesCollectionsProgressionConfig->GetTilesCollectionName(
            SaturateToInt(std::int64_t{board.Level} + 1));
    }
    board.InitializeTileSets(board.TilesCollectionName, _references.tilesCollectionsDefinitionConfig.Value());
    board.InitializeAdventureTiles(level);
    return !board.IsAdventureGame();
}

std::vector<TileDataSimplified> BoardManager::GetForcedTiles(const LevelData& level) const {
    if (GetBoardData().IsDailyChallengeGame())
        return {TileDataSimplified{TileType::DailyChallenge, 1}};
    // Adventure boards never get here with a match, so drawing one again does not ask for another
    // wisdom piece. Tutorial levels ask for none either.
    if (_activeGameType == GameType::Progression && level.TutorialId.empty())
        if (const std::optional<TileDataSimplified> piece = peers.wisdom->GetNextTile())
            return {*piece};
    return {};
}

bool BoardManager::StartsWithExtraSlot() const {
    return _references.playerLevel.Value() == 0 || peers.powerUps->IsPowerUpFree(PowerUps::Extra_Slot);
}

void BoardManager::UnifyFaces(TileType type) {
    // Drawn once, outside the loop, so that all tiles of the type end up with the same face.
    const int value = RandomRange(1, GameData::GetMaxValueForTileType(type) + 1);
    for (TileData* tile : GetBoardData().Tiles())
        if (tile->Type() == type)
            tile->Initialize(type, value);
}

void BoardManager::CreateTileViews() {
    const BoardData& board = GetBoardData();
    // Taken only once the model holds its final tiles. HasLostItsTiles reports true when this
    // lifetime expires, so an earlier one would go stale as soon as the tiles were replaced.
    _shownTiles = board.TilesLifetime();
    BoardView().ReloadView();
    BoardView().CreateTiles(board.Tiles());
}

// Unlike InitializeBoard, it does not reset the previous board or raise the initialized and
// changed events.
void BoardManager::RestoreBoard() {
    GetBoardData().GameRestored = true;
    CreateTileViews();
    BoardView().RestoreTank();
    InitializeTilesOnBoard(true);
}

void BoardManager::InitializeTilesOnBoard(bool animate) {
    // Restored boards come through here as well, so they count as started levels too.
    IntVariable& levelsStarted = _references.levelsStartedInSessionVariable;
    levelsStarted.SetValue(levelsStarted.Value() + 1);
    GetBoardData().CheckInteractableTiles();
    if (animate) {
        // Gameplay starts from the callback, and PlaceTiles is skipped: positioning the tiles is
        // left to the shuffle.
        peers.tileAnimations->Shuffle(*this, [this] { OnGameplayReady(); });
        return;
    }
    PlaceTiles();
    OnGameplayReady();
}

void BoardManager::PlaceTiles() {
    for (const TileData* tile : GetBoardData().Tiles()) {
        // A tile that is neither on the board nor in the stock keeps its position and is only
        // scaled.
        if (tile->IsOnBoard())
            tile->SetBoardPosition(GetPositionByGridPosition(tile->GridPosition()), 0s, false);
        else if (tile->IsInStock())
            tile->SetPosition(BoardView().StockPosition(), false, 0s);
        tile->SetScale(Vec3(GetTileScale()), 0s);
    }
}

void BoardManager::OnGameplayReady() {
    _references.onGameplayReadyEvent.Invoke();
    if (GetBoardData().IsProgressionGame())
        peers.analytics->SendFtueLevelEvent("start_level_");
    else if (GetBoardData().IsDailyChallengeGame())
        peers.analytics->SendFtueEvent("start_daily");
    peers.gameplayManager->StartGameplay();
}

void BoardManager::ResetBoard() {
    // The order matters. Flows end first, while the tiles and views they point at still exist.
    // Input is then unpaused, since a flow cut short may not get to do it, and OnBoardEnded lets
    // listeners put things back before the view is cleared. The model itself is not emptied here.
    _boardScope.EndActivities();
    _matchingTiles.clear();
    _shownTiles.reset();
    _references.inputsHandler.SetGameplayPausedState(false);
    OnBoardEnded.Invoke();
    BoardView().Reset();
}

void BoardManager::LeaveGameplay() {
    // Resets before saving, so that whatever OnBoardEnded listeners put back into the model is
    // saved with it. All three boards are saved, not just the active one.
    ResetBoard();
    for (BoardDataVariable* variable : Variables())
        variable->Save();
}

float BoardManager::GetBoardScaleCoef() const {
    // A board that was never dealt has no grid.
    const Vec2 grid = glm::max(GetBoardData().GridSize, Vec2(1));
    // The smaller ratio makes the whole grid fit without distortion: a view of 800 by 900 for a
    // board of 1000 by 1000 gives 0.8 and 0.9, so 0.8 is used.
    const Vec2 fit = BoardView().Size() / (TilePitch() * grid);
    return std::min(fit.x, fit.y);
}

Vec3 BoardManager::GetPositionByGridPosition(Vec3Int cell) const {
    // Cells count half tiles, and name a tile's lower left corner.
    const Vec2 tilesFromCentre = (Vec2(cell) - GetBoardData().GridSize + 1.0f) / 2.0f;
    // GridSize counts whole tiles, and the added 1 moves from a tile's corner to its middle. On a
    // grid 4 wide, cell 0 lies at (0 - 4 + 1) / 2 = -1.5 pitches and cell 6 at +1.5, so the board
    // is centred on the origin. Layers are spaced by TileSpacing.z alone.
    return Vec3(TilePitch() * tilesFromCentre, BoardData::TileSpacing.z * static_cast<float>(cell.z)) *
           GetBoardScaleCoef();
}

} // namespace zolvane
