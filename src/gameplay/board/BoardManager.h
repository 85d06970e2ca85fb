#pragma once

#include "board/config/TilesCollectionsDefinition.h"
#include "board/config/TilesCollectionsProgression.h"
#include "board/model/BoardData.h"
#include "board/saving/BoardDataVariable.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "framework/config/AutoCompleteData.h"
#include "framework/config/SpecialTilesVisualsConfig.h"
#include "framework/config/TileFeedbackData.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AnalyticsHandler;
class GameplayManager;
class IWisdomChallenge;
class InputsHandler;
class PowerUpsHandler;
class TileAnimationsHandler;
class UIStateBase;
class UIView_Board;

/// Stands between the views and the board model. It serves the saved board of the active game type, lays it out, and
/// carries each move through the model and onto the screen.
class BoardManager : public Owner {
public:
    /// As the selected tile's id.
    static constexpr int kNoTile = -1;

    struct References {
        BoardDataVariable& boardDataVariable;
        BoardDataVariable& boardDataDailyChallengeVariable;
        BoardDataVariable& boardDataAdventuresVariable;
        InputsHandler& inputsHandler;
        const BoolVariable& feedbackRedBlinking;
        const IntVariable& playerLevel;
        const BoolVariable& autoCompleteSetting;
        const BoolVariable& highlightFreeTiles;
        IntVariable& levelsStartedInSessionVariable;
        SimpleEvent& boardDataChangedEvent;
        IntEvent& onWisdomChallengeTileCollectedEvent;
        SimpleEvent& onGameplayReadyEvent;
        SimpleEvent& onBoardInitializedEvent;
        const AutoCompleteDataVariable_Configurable& autoCompleteConfig;
        const TileFeedbackDataVariable_Configurable& feedbackConfig;
        const SpecialTilesVisualsVariable_Configurable& specialTilesVisualsConfig;
        const TilesCollectionsDefinitionVariable_Configurable& tilesCollectionsDefinitionConfig;
        const TilesCollectionsProgressionVariable_Configurable& tilesCollectionsProgressionConfig;
    };

    /// The handlers that are built after this one, because they use it. Their wiring fills these in.
    struct Peers {
        AnalyticsHandler* analytics = nullptr;
        GameplayManager* gameplayManager = nullptr;
        PowerUpsHandler* powerUps = nullptr;
        TileAnimationsHandler* tileAnimations = nullptr;
        IWisdomChallenge* wisdom = nullptr;
        UIStateBase* dailyTilesCollectedState = nullptr;
    };

    explicit BoardManager(const References& references);

    // The boards

    GameType ActiveGameType() const { return _activeGameType; }
    void SwitchGameType(GameType gameType);
    BoardData& GetBoardData() const { return ActiveVariable().Edit(); }
    BoardData& AdventureBoardData() const { return _references.boardDataAdventuresVariable.Edit(); }
    const BoardData& ProgressionBoardData() const { return _references.boardDataVariable.Value(); }
    BoardDataVariable& ActiveVariable() const;
    void SaveBoard() { ActiveVariable().Save(); }

    /// Follows all three boards.
    template <typename Object, typename Member>
    void SubscribeDataChanged(Object* object, Member member) const {
        for (const BoardDataVariable* variable : Variables())
            variable->Subscribe(object, member);
    }

    template <typename Object, typename Member>
    void UnsubscribeDataChanged(Object* object, Member member) const {
        for (const BoardDataVariable* variable : Variables())
            variable->Unsubscribe(object, member);
    }

    // The board in play

    /// Its flows and tweens end whenever the board is reset, replaced or left, before any tile is destroyed. A flow
    /// that belongs to a board begins with `co_await EndsWith(boardManager.BoardScope())`.
    Owner& BoardScope() { return _boardScope; }
    /// Raised right after that, for what is left to put back.
    Signal<> OnBoardEnded;

    /// Throws `LevelError` if the level cannot be played.
    void InitializeBoard(const LevelData& level, bool animate);
    void RestoreBoard();
    void ResetBoard();
    void LeaveGameplay();
    /// Loading the variable, as the debug tools do, has destroyed the tiles that are on screen.
    bool HasLostItsTiles() const { return _shownTiles && _shownTiles->expired(); }

    // Its view

    /// Throws `std::logic_error` before the main scene is built.
    UIView_Board& BoardView() const;
    void SetBoardView(UIView_Board& view);
    float GetBoardScaleCoef() const;
    /// The scale of a tile that lies on the board.
    float GetTileScale() const { return BoardData::TileScale * GetBoardScaleCoef(); }
    /// In the tiles container. The cell is (x, y, layer).
    Vec3 GetPositionByGridPosition(Vec3Int cell) const;

    // Moves and matches

    /// The tank has room, and some tile on the board is free.
    bool CanTakeAnyTile() const;
    /// The model's half of a tap.
    void OnTileMovedToTank(TileData& tile, bool updateVisual);
    /// The same in the model alone, for a board that is being restored and is not on screen yet.
    void MoveTileToTankUnseen(TileData& tile);
    /// Matches three tiles where they lie, or wobbles them if they do not match.
    bool TryMatchTiles(bool byClick, bool byFirework, bool checkInteractable, const TileList& tiles);
    /// The same in the model alone, for a board that is being restored. The tiles must match.
    void MatchTilesUnseen(const TileList& tiles, bool byClick, bool byFirework);
    /// The bomb's test for a tile that can complete a triple with another.
    static bool IsMatchable(const TileData& candidate, const TileData& tile);

    void OnTilesStartMatch(const TileList& tiles);
    /// When a match has played. Wisdom and daily tiles get their presentation, which ends with `OnTilesMatched`.
    void HandOnMatch(const TileList& tiles);
    void OnWisdomTilesMatched(const TileList& tiles);
    void PlayDailyTilesCollectedAnimation();
    void OnTilesMatched(const TileList& tiles);
    void OnTilesMatchCancelled(const TileList& tiles);

    /// On screen only.
    void MoveTilesToStock(const TileList& tiles) const;
    void MoveTilesToStock(const std::vector<int>& ids) const { MoveTilesToStock(GetBoardData().GetTiles(ids)); }
    /// In the model only.
    void OnTilesMovedToStock(const TileList& tiles);
    /// In the model only.
    void MoveTilesToBoardData(const TileList& tiles);
    /// Unless `moveOnly`, the tiles also turn opaque and take taps again.
    void MoveTilesToBoard(const std::vector<int>& ids, bool moveOnly, bool byUndo);
    void MoveTileToBoard(int tileId, bool moveOnly, bool byUndo);

    // Help for the player

    /// Plays a hint move, or three smart ones.
    void NextMove(bool smartMove);
    /// Returns whether the game began to play the rest of the board by itself.
    bool TryAutoCompleteGame();
    void WobbleTiles(const TileList& tiles);
    /// Says why the tile cannot be taken. The position is in the tiles container.
    void ShowTileFeedback(const TileData& tile, const std::vector<TileFeedbackType>& types, Vec3 position);

    /// After every completed match.
    Signal<> OnMoveCompletedEvent;
    /// After the model took a tile into the tank.
    Signal<> OnMoveToTankCompletedEvent;
    /// Raised by a firework when it ends.
    Signal<> OnFireworkUsedEvent;

    Peers peers;

private:
    // BoardManager.cpp
    std::array<BoardDataVariable*, 3> Variables() const;
    /// False for an adventure board, whose objective tiles are then to be checked.
    bool SetUpBoard(const LevelData& level);
    std::vector<TileDataSimplified> GetForcedTiles(const LevelData& level) const;
    bool StartsWithExtraSlot() const;
    void UnifyFaces(TileType type);
    void CreateTileViews();
    void InitializeTilesOnBoard(bool animate);
    void PlaceTiles();
    void OnGameplayReady();

    // BoardManagerMoves.cpp
    void TakeIntoTank(TileData& tile, bool updateVisual);
    /// Collects the floating items that nothing covers any more. Shown, they fly to the stock a little later.
    void UnblockFloatingItems(bool shown = true);

    // BoardManagerAssists.cpp
    bool MayAutoComplete() const;
    Task<> ShowAutoCompleteGameAnimation(bool realMoves, Seconds delay, Seconds finishAnimationDelay);
    Task<> PlayRemainingTiles(bool realMoves, Seconds delay, Seconds finishAnimationDelay);
    bool PlayAutoCompleteRound();
    bool HasRoomForRound() const;
    bool IsSettled() const;
    void PlayTile(TileData& tile, bool force);
    int LastLevelOfFeedback(TileFeedbackType type) const;
    void BlinkBlockers(const TileData& tile, TileFeedbackType type);

    References _references;
    GameType _activeGameType = GameType::Progression;
    WeakRef<UIView_Board> _boardView;
    /// The tiles of the matches that have started and not yet completed.
    TileList _matchingTiles;
    std::optional<std::weak_ptr<void>> _shownTiles;
    Owner _boardScope;
};

} // namespace zolvane
