/*
 * Opens, restores, restarts and closes games on the one BoardManager, which keeps a board for the
 * active game type. Starting and restoring both enter the game screen first, then wait for the
 * layout and lay out the tiles in a task tied to the board's scope. The saved board decides
 * between the two, together with the flag for a win still to be counted, which must survive until
 * it has been restored. The type has to be switched before the board is read, since GetBoardData
 * follows the active type.
 */
#include "gameplay/flow/GameplayManager.h"

#include "board/levels/LevelsReader.h"
#include "board/tiles/GameData.h"
#include "engine/core/Waits.h"
#include "framework/ui/UISystem.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MathExtensions.h"
#include "gameplay/GameplayLog.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/IWisdomChallenge.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "meta/adventures/AdventuresGameplayLogic.h"
#include "meta/daily/DailyChallengeHandler.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <cstdint>

namespace zolvane {

using ListExtensions::Contains;

namespace {

// Asks StartGame to choose: the player's level for progression, the saved board's level for the
// other types.
constexpr int kChooseLevel = -1;
/// How many progression levels are drawn, at most, to find one that can be dealt.
constexpr int kMaxDraws = 5;

} // namespace

// The origin starts as the main state, so that AbandonStart has a screen to return to even before
// one has been recorded.
GameplayManager::GameplayManager(const References& references)
    : _references(references), _boardManager(references.boardManager), _originState(&references.mainState) {
    _boardManager.peers.gameplayManager = this;
    _boardManager.OnBoardEnded.Subscribe(this, &GameplayManager::OnBoardEnded);
    _boardManager.OnMoveToTankCompletedEvent.Subscribe(this, &GameplayManager::ForgetStuck);
    _boardManager.SubscribeDataChanged(this, &GameplayManager::FollowReloadedBoard);
    references.boardDataChangedEvent.Subscribe(this, &GameplayManager::OnBoardDataChanged);
}

BoardData& GameplayManager::GetBoardData() const {
    return _boardManager.GetBoardData();
}

// Moves are checked here, so a saved progression board with no tiles left on it is started anew
// instead of restored.
void GameplayManager::PlayProgression(std::string source) {
    if (CanRestoreGame(GameType::Progression, _references.playerLevelVariable.Value(), true))
        RestoreGame(GameType::Progression);
    else
        StartGame({GameType::Progression, std::move(source)});
}

// Starts a game over whatever the board holds, except when a win on the same level is still to be
// counted: that game is restored instead. The old board is questioned before Initialize, and the
// new level is laid out later, by StartNewGame.
void GameplayManager::StartGame(GameStartParameters parameters) {
    _boardManager.SwitchGameType(parameters.gameType);
    BoardData& board = GetBoardData();
    const bool isProgression = parameters.gameType == GameType::Progression;
    const int playerLevel = _references.playerLevelVariable.Value();
    // Kept from before Initialize, to tell at the end whether the player has come to a new level.
    const int savedLevel = board.Level;
    if (parameters.level == kChooseLevel)
        parameters.level = isProgression ? playerLevel : savedLevel;

    // Leaves the moves unchecked: a board on which the player got stuck still counts as the same
    // level being tried again.
    const bool isRestorable = CanRestoreGame(parameters.gameType, parameters.level, false);
    if (isRestorable && IsWinPending()) {
        RestoreGame(parameters.gameType);
        return;
    }
    // Cleared before the game screen is entered, because EnterGameScreen skips the wisdom
    // challenge's start while a win is pending.
    SetWinPending(parameters.gameType, false);
    EnterGameScreen(parameters.gameType);

    // An empty id means that a line is still to be chosen. Progression reuses the saved id only
    // for the same level: with level 6 saved and the player at 7, it stays empty. The other types
    // fall back on the saved id in any case.
    if (parameters.id.empty() && (!isProgression || isRestorable))
        parameters.id = board.Id;
    board.Initialize(parameters);

    const bool isFirstAttempt = isProgression ? parameters.id.empty() : !isRestorable;
    // A first attempt is 1 and a repeat adds one: 2 becomes 3. A board with no count, 0, is raised
    // to 1 first and becomes 2, since a repeat implies an earlier try.
    board.Attempt = isFirstAttempt ? 1 : std::max(board.Attempt, 1) + 1;
    AskForInterstitial(isFirstAttempt ? LevelInterstitialPlacement::level_start
                                      : LevelInterstitialPlacement::level_restart);
    StartNewGame(savedLevel != playerLevel, std::move(parameters.source));
}

// Used by both starting and restoring. The board is reset before the wisdom challenge hears of the
// game, and no tiles are laid out here.
void GameplayManager::EnterGameScreen(GameType gameType) {
    _boardManager.SwitchGameType(gameType);
    UIStateBase* current = _references.uiSystem.CurrentState();
    if (current != &_references.gameState) {
        // A popup is not recorded as the origin, and the win screen is replaced by the main one,
        // so that closing the board does not bring back a win already shown.
        if (current && !current->IsPopup())
            _originState = current == &_references.winState ? &_references.mainState : current;
        _references.gameState.Activate();
    }
    _boardManager.ResetBoard();
    // A win that is still to be counted keeps its piece, even if the event has ended since.
    if (!IsWinPending())
        _boardManager.peers.wisdom->OnGameStarted();
}

// The start is reported only once a board has been dealt; a start that fails goes back through
// AbandonStart without it.
Task<> GameplayManager::StartNewGame(bool isNewLevel, std::string source) {
    co_await EndsWith(_boardManager.BoardScope());
    _gameplayEnterAudioData.Play();
    co_await ResetTiles();
    if (!InitializeNewBoard()) {
        AbandonStart();
        co_return;
    }
    peers.analytics->SendLevelStartEvent(isNewLevel, source);
}

void GameplayManager::AskForInterstitial(LevelInterstitialPlacement placement) const {
    peers.ads->ShowLevelInterstitial(placement, GetBoardData().GameType);
}

// Drops the selection left by the last board, then lets the layout settle before a start or a
// restore goes on.
Task<> GameplayManager::ResetTiles() {
    _references.selectedTileIdVariable.SetValue(BoardManager::kNoTile);
    // The screen may only just have opened, and the board is fitted to its layout.
    co_await EndOfFrame();
    co_await EndOfFrame();
}

// Returns false if no level could be read or dealt. Progression has five draws, so after four
// broken lines the fifth can still succeed; the other types have one.
bool GameplayManager::InitializeNewBoard() {
    BoardData& board = GetBoardData();
    for (int draws = board.IsProgressionGame() ? kMaxDraws : 1; draws > 0; --draws) {
        const std::optional<LevelData> level = ReadLevel();
        // Trying again is for lines that were read but could not be dealt. If nothing was read,
        // the remaining draws are given up.
        if (!level)
            break;
        try {
            _boardManager.InitializeBoard(*level, true);
            return true;
        } catch (const LevelError& error) {
            kGameplayLog.Error("{}", error.what());
            // Without this, the next ReadLevel would ask for the same broken line.
            board.Id.clear();
        }
    }
    return false;
}

std::optional<LevelData> GameplayManager::ReadLevel() const {
    const BoardData& board = GetBoardData();
    const LevelsReader& reader = _references.levelsReader;
    std::optional<LevelData> level;
    if (board.IsDailyChallengeGame())
        level = reader.GetLevelData(board.Id, LevelData::kNoScheme,
                                    GameData::ParseLevelDifficulty(_references.dailyChallengeConfig->difficulty));
    else if (board.IsAdventureGame())
        level = reader.GetLevelData(board);
    else
        level = reader.GetCurrentLevelData(board.Id);

    if (level && _references.debugReviewLevelsVariable.Value()) {
        // Negative values mean no override, so 0 is a seed or difficulty that can be set.
        if (const int seed = _references.debugSeedVariable.Value(); seed >= 0)
            level->Seed = seed;
        if (const int difficulty = _references.debugDifficultyVariable.Value(); difficulty >= 0)
            level->Difficulty = static_cast<LevelDifficulty>(difficulty);
    }
    return level;
}

void GameplayManager::AbandonStart() {
    BoardData& board = GetBoardData();
    kGameplayLog.Error("Level {} cannot be started: there is no line to play", std::int64_t{board.Level} + 1);
    // Or the next start would ask for the same line.
    board.Id.clear();
    // Makes CanRestoreGame refuse this board, which has no level laid out.
    board.GameStarted = false;
    CloseBoard(*_originState);
}

// Also switches the active game type, and leaves it switched even when the answer is no. A
// finished game can be restored only for its pending win, and then its id is not checked.
bool GameplayManager::CanRestoreGame(GameType gameType, int level, bool checkMoves) {
    _boardManager.SwitchGameType(gameType);
    const BoardData& board = GetBoardData();
    if (board.GameType != gameType || board.Level != level || !board.GameStarted)
        return false;
    if (board.GameFinished())
        return IsWinPending();
    return IsBoardIdOffered() && (!checkMoves || board.HasAnyTileOnBoard());
}

// An id that does not parse as a number cannot be looked up in the configs, and counts as offered.
bool GameplayManager::IsBoardIdOffered() const {
    const std::optional<int> id = LevelLine::ParseInt(GetBoardData().Id);
    return !id || IsLevelIdAvailableInConfigs(*id);
}

bool GameplayManager::IsLevelIdAvailableInConfigs(int levelId) const {
    const BucketData* bucket = _references.levelsReader.GetDataForBucket(LevelLine::BucketOf(levelId));
    const int bucketId = bucket ? bucket->Id : 0;
    // A level is offered by its own id or through its whole bucket. A missing entry offers
    // nothing.
    const auto isOfferedBy = [&](const LevelsReader::ProgressionData* entry) {
        return entry && (Contains(entry->levels, levelId) || Contains(entry->buckets, bucketId));
    };

    const BoardData& board = GetBoardData();
    switch (board.GameType) {
    case GameType::Progression:
        // The stored level counts from 0 and the lookup from 1: a stored 6 asks for 7. At the
        // largest int the sum saturates instead of overflowing.
        return isOfferedBy(&_references.levelsReader.GetProgressionData(
            SaturateToInt(std::int64_t{_references.playerLevelVariable.Value()} + 1)));
    case GameType::Daily:
        return Contains(_references.dailyChallengeConfig->buckets, bucketId);
    case GameType::Adventure:
        return peers.adventureLevels &&
               isOfferedBy(peers.adventureLevels->GetProgressionData(board.ProgressionId, board.Level));
    default:
        return true;
    }
}

// Pending effects are finished before the board is judged, since they can clear it and turn it
// into a win.
void GameplayManager::RestoreGame(GameType gameType) {
    EnterGameScreen(gameType);
    FinishPendingEffects(gameType);
    _boardManager.BoardView().ReloadTopBar();
    AskForInterstitial(LevelInterstitialPlacement::level_restore);
    const BoardData& board = GetBoardData();
    // A pending win is restored whatever the tiles look like. A board with no tiles or a full tank
    // is started again. StartGame comes back here only with a win pending, and this fallback is
    // taken only without one, so the two do not call each other in a circle.
    if (IsWinPending() || (board.TileCount() > 0 && !board.IsTankFull()))
        RestoreLastGame();
    else
        StartGame(ParametersToReplay(gameType, "restore_failed"));
}

void GameplayManager::FinishPendingEffects(GameType gameType) {
    if (!_boardManager.peers.powerUps->FinishPendingEffects())
        return;
    // They may have cleared the board, which is then won as if they had shown.
    if (GetBoardData().GameFinished())
        SetWinPending(gameType, true);
}

// The same steps as StartNewGame, but the saved tiles are shown again: no level is read and no
// start is reported.
Task<> GameplayManager::RestoreLastGame() {
    co_await EndsWith(_boardManager.BoardScope());
    _gameplayEnterAudioData.Play();
    co_await ResetTiles();
    _boardManager.RestoreBoard();
}

// Acts only when the reload has cost the manager its tiles. An open board is restored at once; a
// closed one is just reset.
void GameplayManager::FollowReloadedBoard() {
    if (!_boardManager.HasLostItsTiles())
        return;
    if (_boardManager.BoardView().IsActive())
        RestoreGame(_boardManager.ActiveGameType());
    else
        _boardManager.ResetBoard();
}

// Replays the same line while the configs still offer it. Otherwise the id is cleared: daily and
// adventure games ask for new parameters, and progression draws a line in StartGame.
void GameplayManager::RestartGame(std::string source) {
    BoardData& board = GetBoardData();
    // The source is copied, not moved, because the daily branch below needs it again.
    GameStartParameters parameters = ParametersToReplay(board.GameType, source);
    if (!IsBoardIdOffered()) {
        board.Id.clear();
        if (board.IsDailyChallengeGame())
            parameters = peers.dailyChallenge->GetNewGameParameters(peers.dailyChallenge->CurrentDate(), source);
        else if (board.IsAdventureGame())
            parameters = ReplacementAdventureParameters(std::move(parameters));
    }
    StartGame(parameters);
}

// Asks the adventure logic for another level at the same place in the progression. If that cannot
// be had, the old parameters come back with an empty id.
GameStartParameters GameplayManager::ReplacementAdventureParameters(GameStartParameters parameters) const {
    const BoardData& board = GetBoardData();
    parameters.id.clear();
    const LevelsProgressionData::ProgressionData* entry =
        peers.adventureLevels ? peers.adventureLevels->GetProgressionData(board.ProgressionId, board.Level) : nullptr;
    if (entry && peers.adventuresGameplay)
        if (std::optional<GameStartParameters> replacement = peers.adventuresGameplay->GetNewGameParameters(
                {}, board.Level, parameters.source, *entry, board.ProgressionId))
            return std::move(*replacement);
    return parameters;
}

GameStartParameters GameplayManager::ParametersToReplay(GameType gameType, std::string source) const {
    // Only the board knows an adventure level's objective and progression.
    if (gameType == GameType::Adventure)
        return {GetBoardData(), std::move(source)};
    return {gameType, std::move(source)};
}

void GameplayManager::LeaveGameplay() {
    _references.selectedTileIdVariable.SetValue(BoardManager::kNoTile);
    BoardData& board = GetBoardData();
    for (TileData* tile : board.Tiles())
        tile->SetSelected(false);
    // A finished game is not a cancelled one, and leaving it does not ask for the quit
    // interstitial.
    board.GameCanceled = !board.GameFinished();
    if (board.GameCanceled)
        AskForInterstitial(LevelInterstitialPlacement::level_quit);
    CloseBoard(_references.mainState);
}

// The way out for both a player who leaves and a start that failed. The manager leaves the board
// and the finished event goes out before the next screen is activated.
void GameplayManager::CloseBoard(UIStateBase& nextState) {
    _boardManager.LeaveGameplay();
    _references.onGameplayFinishedEvent.Invoke();
    nextState.Activate();
}

} // namespace zolvane
