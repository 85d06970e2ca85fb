#pragma once

#include "board/levels/LevelsReader.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/screen/GameScreen.h"

#include <optional>

namespace zolvane {

class Engine;
struct Framework;
struct Interface;

/// The levels, the three saved boards, and the managers of a level in play.
struct Gameplay {
    Gameplay(Engine& engine, Framework& framework, Interface& interface);

    /// After every change of the active board. It saves the boards.
    SimpleEvent boardDataChanged;
    /// A new board has been built, and is about to be dealt.
    SimpleEvent boardInitialized;
    /// A new or restored board has been dealt. `gameplayStarted` follows at once.
    SimpleEvent gameplayReady;
    SimpleEvent gameplayStarted;
    /// The player left the board.
    SimpleEvent gameplayFinished;
    /// Once for each board that is won.
    SimpleEvent gameCompleted;
    /// Carries the tile's id.
    IntEvent wisdomTileCollected;

    // Saved
    BoardDataVariable progressionBoard{"BoardData", boardDataChanged};
    BoardDataVariable dailyBoard{"BoardData_DailyChallenge", boardDataChanged};
    BoardDataVariable adventureBoard{"BoardData_Adventures", boardDataChanged};
    UncountedWinsVariable uncountedWins{"BoardData_UncountedWins"};
    BoolVariable autoCompleteSetting{"Settings_AutoComplete", true};
    BoolVariable highlightFreeTiles{"Settings_HighlightFreeTiles", true};

    // For this run only
    IntVariable selectedTileId{"SelectedTileId", BoardManager::kNoTile};
    IntVariable levelsStartedInSession{"LevelsStartedInSession"};
    IntVariable completedLevelsInSession{"CompletedLevelsInSession"};
    BoolVariable feedbackRedBlinking{"FeedbackRedBlinking", true};
    BoolVariable debugReviewLevels{"Debug_ReviewLevels"};
    IntVariable debugSeed{"Debug_Seed", -1};
    IntVariable debugDifficulty{"Debug_Difficulty", -1};
    /// While it holds anything, the whole game takes no taps.
    ProcessesVariable inputBlockers;

    LevelsProgressionVariable_Configurable levelsProgression;
    TilesSchemesVariable_Configurable tilesSchemes;
    EffectTilesParametersVariable_Configurable effectTilesParameters;
    TilesCollectionsDefinitionVariable_Configurable tilesCollectionsDefinition;
    TilesCollectionsProgressionVariable_Configurable tilesCollectionsProgression;
    SpecialTilesVisualsVariable_Configurable specialTilesVisuals;
    AutoCompleteDataVariable_Configurable autoCompleteConfig;
    TileFeedbackDataVariable_Configurable tileFeedbackConfig;
    DailyChallengeVariable_Configurable dailyChallengeConfig;

    LevelsReader levelsReader;
    InputsHandler inputs;
    BoardManager boardManager;
    GameplayManager gameplayManager;

    /// There by the time that the screen builders of later features run.
    std::optional<GameScreen> screen;
};

} // namespace zolvane
