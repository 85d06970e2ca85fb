#pragma once

#include "board/model/GameStartParameters.h"
#include "engine/core/Task.h"
#include "framework/audio/AudioData.h"
#include "framework/config/DailyChallengeConfig.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"

#include <optional>
#include <vector>

namespace zolvane {

class AdsDisplayHandler;
class AdventuresGameplayLogic;
class AdventuresSystem;
class AnalyticsHandler;
class BoardManager;
class DailyChallengeHandler;
class HarmonyGroveHandler;
class IAdventureLevels;
class InputsHandler;
class LevelData;
class RiverRaceSystem;
class LevelsReader;
class NoAdsHandler;
class UIStateBase;
class UISystem;
enum class LevelInterstitialPlacement;

/// The game types whose board is cleared but whose win has not been counted yet.
using UncountedWinsVariable = ReactiveVariable<std::vector<GameType>>;

/// Owns the life of a level: starts, restores, restarts and leaves it, and decides when it is won or stuck.
///
/// A win is counted a second after the tap that clears the board. So that closing the game in between costs nothing,
/// that tap is saved together with a mark, which is removed together with the counting. A marked board can be restored
/// although it is finished, and then goes on to its win.
class GameplayManager : public Owner {
public:
    struct References {
        UISystem& uiSystem;
        InputsHandler& inputsHandler;
        BoardManager& boardManager;
        const LevelsReader& levelsReader;
        const DailyChallengeVariable_Configurable& dailyChallengeConfig;
        IntVariable& selectedTileIdVariable;
        IntVariable& playerLevelVariable;
        IntVariable& completedLevelsInSessionVariable;
        UncountedWinsVariable& uncountedWinsVariable;
        const IntVariable& debugSeedVariable;
        const IntVariable& debugDifficultyVariable;
        const BoolVariable& debugReviewLevelsVariable;
        UIStateBase& gameState;
        UIStateBase& mainState;
        UIStateBase& winState;
        UIStateBase& noMovesState;
        SimpleEvent& boardDataChangedEvent;
        SimpleEvent& onGameplayStartedEvent;
        SimpleEvent& onGameplayFinishedEvent;
        SimpleEvent& onGameCompletedEvent;
    };

    /// The handlers that are built after this one, because they use it. Their wiring fills these in.
    struct Peers {
        DailyChallengeHandler* dailyChallenge = nullptr;
        AnalyticsHandler* analytics = nullptr;
        AdsDisplayHandler* ads = nullptr;
        RiverRaceSystem* riverRace = nullptr;
        HarmonyGroveHandler* harmonyGrove = nullptr;
        NoAdsHandler* noAds = nullptr;
        const IAdventureLevels* adventureLevels = nullptr;
        AdventuresSystem* adventures = nullptr;
        const AdventuresGameplayLogic* adventuresGameplay = nullptr;
    };

    explicit GameplayManager(const References& references);

    BoardData& GetBoardData() const;

    void StartGame(GameStartParameters parameters);
    /// Also makes that game type the active one.
    bool CanRestoreGame(GameType gameType, int level, bool checkMoves);
    void RestoreGame(GameType gameType);
    /// Restores the player's progression level if it can be, or else starts it.
    void PlayProgression(std::string source);
    void RestartGame(std::string source);
    /// Whether a restart would put the player out of a river race.
    bool IsRacing() const;
    void LeaveGameplay();

    /// The board has been dealt, and play begins.
    void StartGameplay();
    /// Looks for a win or a stuck after a move. However often it is asked, each is reported once.
    void CheckGameState(bool forceGameFinished);
    /// After a power-up. A player whom it did not free is offered a way on once more.
    void RecheckStuck();
    /// The active board is cleared, and its win is yet to be counted.
    bool IsWinPending() const;

    bool IsLevelIdAvailableInConfigs(int levelId) const;

    void Debug_WinGame();

    Peers peers;

private:
    enum class Phase { NoBoard, Playing, Stuck, Won };

    // Starting and leaving: GameplayManager.cpp
    void EnterGameScreen(GameType gameType);
    Task<> StartNewGame(bool isNewLevel, std::string source);
    /// What the board was paid for and had not shown when the game was closed.
    void FinishPendingEffects(GameType gameType);
    Task<> RestoreLastGame();
    void FollowReloadedBoard();
    Task<> ResetTiles();
    bool InitializeNewBoard();
    std::optional<LevelData> ReadLevel() const;
    bool IsBoardIdOffered() const;
    GameStartParameters ParametersToReplay(GameType gameType, std::string source) const;
    /// For an adventure board whose line is no longer offered: another line of its level.
    GameStartParameters ReplacementAdventureParameters(GameStartParameters parameters) const;
    void AskForInterstitial(LevelInterstitialPlacement placement) const;
    void AbandonStart();
    void CloseBoard(UIStateBase& nextState);

    // Winning and getting stuck: GameplayManagerOutcome.cpp
    void FinishAdventure();
    Task<> WinGame();
    void CountWin();
    bool IsStuck() const;
    Task<> ReportStuck();
    void ForgetStuck();
    void OnBoardDataChanged();
    void OnBoardEnded();
    void SetWinPending(GameType gameType, bool isPending);

    References _references;
    BoardManager& _boardManager;
    AudioData _gameplayEnterAudioData{"gameplay_enter"};
    AudioData _gameplayExitAudioData{"gameplay_exit"};

    Phase _phase = Phase::NoBoard;
    bool _isGameCompletedEventSent = false;
    Task<> _stuckReport;
    /// Where a start that finds no level returns to.
    UIStateBase* _originState;
};

} // namespace zolvane
