/*
 * Assembles the level in play from its variables, events, configs and managers. One `inputs`
 * handler and one set of events are shared by the board manager and the gameplay manager, so what
 * one raises the other can act on. The constructor then signs up what is saved and what is tuned
 * remotely, and registers the builder that creates the game screen.
 */
#include "app/wiring/Gameplay.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "gameplay/input/InputsBlocker.h"

namespace zolvane {

// The header's order of members carries this list: the configs come first, then `levelsReader` and
// `inputs`, then `boardManager`, and last `gameplayManager`, which takes all three. Moving a
// manager up in the header would hand it objects that are not yet constructed.
Gameplay::Gameplay(Engine& engine, Framework& framework, Interface& interface)
    : levelsProgression(engine.assets), tilesSchemes(engine.assets), effectTilesParameters(engine.assets),
      tilesCollectionsDefinition(engine.assets), tilesCollectionsProgression(engine.assets),
      specialTilesVisuals(engine.assets), autoCompleteConfig(engine.assets), tileFeedbackConfig(engine.assets),
      dailyChallengeConfig(engine.assets),
      levelsReader({framework.playerLevel, levelsProgression, tilesSchemes, effectTilesParameters}, engine.assets),
      inputs(interface.uiSystem, inputBlockers, interface.states.game),
      boardManager({
          .boardDataVariable = progressionBoard,
          .boardDataDailyChallengeVariable = dailyBoard,
          .boardDataAdventuresVariable = adventureBoard,
          .inputsHandler = inputs,
          .feedbackRedBlinking = feedbackRedBlinking,
          .playerLevel = framework.playerLevel,
          .autoCompleteSetting = autoCompleteSetting,
          .highlightFreeTiles = highlightFreeTiles,
          .levelsStartedInSessionVariable = levelsStartedInSession,
          .boardDataChangedEvent = boardDataChanged,
          .onWisdomChallengeTileCollectedEvent = wisdomTileCollected,
          .onGameplayReadyEvent = gameplayReady,
          .onBoardInitializedEvent = boardInitialized,
          .autoCompleteConfig = autoCompleteConfig,
          .feedbackConfig = tileFeedbackConfig,
          .specialTilesVisualsConfig = specialTilesVisuals,
          .tilesCollectionsDefinitionConfig = tilesCollectionsDefinition,
          .tilesCollectionsProgressionConfig = tilesCollectionsProgression,
      }),
      gameplayManager({
          .uiSystem = interface.uiSystem,
          .inputsHandler = inputs,
          .boardManager = boardManager,
          .levelsReader = levelsReader,
          .dailyChallengeConfig = dailyChallengeConfig,
          .selectedTileIdVariable = selectedTileId,
          .playerLevelVariable = framework.playerLevel,
          .completedLevelsInSessionVariable = completedLevelsInSession,
          .uncountedWinsVariable = uncountedWins,
          .debugSeedVariable = debugSeed,
          .debugDifficultyVariable = debugDifficulty,
          .debugReviewLevelsVariable = debugReviewLevels,
          .gameState = interface.states.game,
          .mainState = interface.states.home,
          .winState = interface.states.win,
          .noMovesState = interface.states.noMoves,
          .boardDataChangedEvent = boardDataChanged,
          .onGameplayStartedEvent = gameplayStarted,
          .onGameplayFinishedEvent = gameplayFinished,
          .onGameCompletedEvent = gameCompleted,
      }) {
    // The variables marked in the header as for this run only are left out here, so they start
    // from their defaults at each launch. Adding one to this call would make it outlast the run.
    framework.gameData.Add(progressionBoard, dailyBoard, adventureBoard, uncountedWins, autoCompleteSetting,
                           highlightFreeTiles);
    // A config that is missing from this call would not be signed up for remote tuning, so a new
    // one has to be added here as well as to the header.
    framework.remoteConfig.Add(levelsProgression, tilesSchemes, effectTilesParameters, tilesCollectionsDefinition,
                               tilesCollectionsProgression, specialTilesVisuals, autoCompleteConfig, tileFeedbackConfig,
                               dailyChallengeConfig);

    interface.AddScreens([this, &framework, &interface](Node& canvas) {
        // `screen` is empty until this runs, and dereferencing an empty optional is undefined.
        // Code that uses `*gameplay.screen` therefore belongs in a builder registered after this
        // one.
        screen.emplace(
            BuildGameScreen(canvas, {interface.states.game, boardManager, gameplayManager, framework.playerLevel}));
        // Takes the same `inputBlockers` as `inputs` does, so one variable governs both.
        BuildInputsBlocker(canvas, inputBlockers);
    });
}

} // namespace zolvane
