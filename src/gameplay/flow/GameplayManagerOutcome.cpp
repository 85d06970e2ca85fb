// The part of GameplayManager that decides how a level ends.
#include "engine/core/Waits.h"
#include "framework/adventures/AdventuresSystem.h"
#include "framework/race/RiverRaceSystem.h"
#include "framework/ui/UIState.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MathExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "meta/daily/DailyChallengeHandler.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/noads/NoAdsHandler.h"

#include <cstdint>

namespace zolvane {

namespace {

constexpr Seconds kWinDelay = 500ms;
constexpr Seconds kStuckDelay = 1250ms;

/// A count loaded from a save may already stand at the top of its range, where it stays.
void Increment(IntVariable& variable) {
    variable.SetValue(SaturateToInt(std::int64_t{variable.Value()} + 1));
}

} // namespace

void GameplayManager::StartGameplay() {
    _phase = Phase::Playing;
    _references.onGameplayStartedEvent.Invoke();
    if (IsWinPending())
        CheckGameState(false);
}

void GameplayManager::OnBoardEnded() {
    _phase = Phase::NoBoard;
    _isGameCompletedEventSent = false;
}

void GameplayManager::CheckGameState(bool forceGameFinished) {
    if (_phase == Phase::NoBoard || _phase == Phase::Won)
        return;
    const BoardData& board = GetBoardData();
    if (!forceGameFinished && board.IsAdventureGame() && board.HasAnyTileOnBoard() && board.GameFinished())
        FinishAdventure();
    else if (forceGameFinished || board.GameFinished())
        WinGame();
    else if (!IsStuck())
        ForgetStuck();
    else if (_phase != Phase::Stuck)
        _stuckReport = ReportStuck();
}

void GameplayManager::FinishAdventure() {
    if (_boardManager.TryAutoCompleteGame() && !std::exchange(_isGameCompletedEventSent, true))
        _references.onGameCompletedEvent.Invoke();
}

Task<> GameplayManager::WinGame() {
    co_await EndsWith(_boardManager.BoardScope());
    _stuckReport.Cancel();
    _phase = Phase::Won;
    if (peers.noAds->TryToShowAdsExpiredPopup())
        co_await Until([this] { return _references.gameState.IsCurrent(); });
    _gameplayExitAudioData.Play();
    co_await Delay(kWinDelay);
    const GameType gameType = _boardManager.ActiveGameType();
    CountWin();
    // Last, so that a save which an ad or a reward forces on the way cannot lose the win.
    SetWinPending(gameType, false);
}

// Nothing in here may wait: all that a win changes is saved in one transaction with the removal of its mark.
void GameplayManager::CountWin() {
    const BoardData& board = GetBoardData();
    AskForInterstitial(LevelInterstitialPlacement::level_end);
    peers.analytics->SendLevelWinEvent();
    peers.analytics->SendSummitryMilestone("level_win");
    if (!std::exchange(_isGameCompletedEventSent, false))
        _references.onGameCompletedEvent.Invoke();
    if (board.IsDailyChallengeGame()) {
        peers.analytics->SendFtueEvent("win_daily");
        peers.dailyChallenge->OnLevelCompleted();
        return;
    }

    const bool isProgression = !board.IsAdventureGame();
    if (isProgression)
        peers.analytics->SendFtueLevelEvent("win_level_");
    Increment(_references.completedLevelsInSessionVariable);
    if (isProgression || peers.harmonyGrove->IsUnlockedForAdventures())
        peers.harmonyGrove->AddTiles(board.TilesCollected());
    if (isProgression)
        peers.riverRace->OnGameWon();
    else if (peers.adventures)
        peers.adventures->OnLevelWon(board.ProgressionId, board.Level);
    _references.winState.Activate();
    if (isProgression)
        Increment(_references.playerLevelVariable);
}

bool GameplayManager::IsRacing() const {
    return GetBoardData().IsProgressionGame() && peers.riverRace->IsInProgress();
}

bool GameplayManager::IsWinPending() const {
    const BoardData& board = GetBoardData();
    return board.TileCount() > 0 && board.GameFinished() &&
           ListExtensions::Contains(_references.uncountedWinsVariable.Value(), board.GameType);
}

void GameplayManager::OnBoardDataChanged() {
    if ((_phase == Phase::Playing || _phase == Phase::Stuck) && GetBoardData().GameFinished())
        SetWinPending(_boardManager.ActiveGameType(), true);
}

void GameplayManager::SetWinPending(GameType gameType, bool isPending) {
    UncountedWinsVariable& wins = _references.uncountedWinsVariable;
    if (ListExtensions::Contains(wins.Value(), gameType) == isPending)
        return;
    if (isPending)
        wins.Edit().push_back(gameType);
    else
        std::erase(wins.Edit(), gameType);
    wins.ForceSerialize();
}

bool GameplayManager::IsStuck() const {
    const BoardData& board = GetBoardData();
    return !board.GameFinished() && !_boardManager.CanTakeAnyTile();
}

Task<> GameplayManager::ReportStuck() {
    co_await EndsWith(_boardManager.BoardScope());
    _phase = Phase::Stuck;
    ++GetBoardData().StuckTotal;
    _boardManager.SaveBoard();
    co_await Delay(kStuckDelay);
    co_await Until([this] { return !_references.inputsHandler.GameplayBlocked(); });

    // An undo, or a firework that was still in the air, may have opened a way meanwhile.
    if (!IsStuck()) {
        _phase = Phase::Playing;
        co_return;
    }
    peers.analytics->SendLevelStuckEvent();
    _references.noMovesState.Activate();
}

void GameplayManager::RecheckStuck() {
    if (_stuckReport.IsRunning())
        return;
    ForgetStuck();
    if (IsStuck())
        CheckGameState(false);
}

void GameplayManager::ForgetStuck() {
    if (_phase != Phase::Stuck)
        return;
    _stuckReport.Cancel();
    _phase = Phase::Playing;
}

void GameplayManager::Debug_WinGame() {
    const TileList tiles =
        TileUtils::Where(GetBoardData().Tiles(), [](const TileData& tile) { return !tile.IsInStock(); });
    if (tiles.empty())
        return;
    _boardManager.MoveTilesToStock(tiles);
    _boardManager.OnTilesMovedToStock(tiles);
    CheckGameState(false);
}

} // namespace zolvane
