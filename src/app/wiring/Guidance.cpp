/*
 * Sets up the help a player gets in a level: the tutorial and the screen for when no moves are
 * left. The constructor signs up two saved counters and a remote config, then registers two screen
 * builders. Both builders attach to the game screen, so they must run after it has been built.
 */
#include "app/wiring/Guidance.h"

#include "app/wiring/Ads.h"
#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "app/wiring/PowerUpsWiring.h"
#include "engine/Engine.h"
#include "gameplay/nomoves/NoMovesScreen.h"
#include "gameplay/screen/UIButton_RestartGame.h"
#include "gameplay/screen/UIView_GameplayReady.h"
#include "gameplay/tutorial/TutorialBuilder.h"

namespace zolvane {

Guidance::Guidance(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics,
                   Ads& ads, PowerUpsWiring& powerUps)
    : clearBarTutorialConfig(engine.assets) {
    framework.gameData.Add(clearBarTutorialCounter, noMovesShownCount);
    framework.remoteConfig.Add(clearBarTutorialConfig);

    // A local that gathers what the tutorial needs, since its builder may run when the
    // constructor's other names are out of reach.
    const UI_GameplayTutorial::References tutorialReferences{
        .playerLevelVariable = framework.playerLevel,
        .onHighlightObjectEvent = interface.highlightObject,
        .onDeactivateHighlightEvent = interface.deactivateHighlight,
        .boardManager = gameplay.boardManager,
        .inputsHandler = gameplay.inputs,
        .analyticsHandler = analytics.handler,
        .clearBarTutorialCounter = clearBarTutorialCounter,
        .clearBarTutorialActiveVariable = powerUps.clearBarTutorialActive,
        .clearBarTutorialConfig = clearBarTutorialConfig,
    };
    // `tutorialReferences` is captured by copy because it is a local of the constructor. Captured
    // by reference, it would dangle in a builder that runs after the constructor has returned.
    interface.AddScreens([this, &interface, &gameplay, tutorialReferences](Node&) {
        // The tutorial is built first, as an argument, and the view that is told of
        // `gameplayReady` receives it.
        gameplayReady = &gameplay.screen->stage.Add<UIView_GameplayReady>(UIView_GameplayReady::References{
            .uiGameplayTutorial = BuildTutorial(*gameplay.screen, tutorialReferences),
            .boardManager = gameplay.boardManager,
            .gameplayManager = gameplay.gameplayManager,
            .completedLevelsInSessionVariable = gameplay.completedLevelsInSession,
            .inputsHandler = gameplay.inputs,
            .onTryShowSpecialAdOffersEvent = tryShowSpecialAdOffers,
            .onGameplayReadyEvent = gameplay.gameplayReady,
            .gameState = interface.states.game,
        });
    });

    const UIBehaviour_NoMoves::References noMovesReferences{
        .noMovesShownCountVariable = noMovesShownCount,
        .powerUpsHandler = powerUps.handler,
        .boardManager = gameplay.boardManager,
        .gameplayManager = gameplay.gameplayManager,
        .analyticsHandler = analytics.handler,
        .adsDisplayHandler = ads.handler,
        .gameState = interface.states.game,
    };
    interface.AddScreens([this, &interface, &gameplay, &powerUps, noMovesReferences](Node& canvas) {
        // `powerUps.buttons` is dereferenced, so the power-up buttons must exist before this
        // builder runs.
        noMoves = &BuildNoMovesScreen(canvas, interface.states.noMoves, *powerUps.buttons, noMovesReferences);
        // The restart button was made with the game screen, before this screen existed, so it is
        // given the pointer only now.
        gameplay.screen->restartButton.noMovesScreen = noMoves;
    });
}

} // namespace zolvane
