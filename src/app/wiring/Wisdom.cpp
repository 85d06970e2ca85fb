/*
 * Wires the wisdom challenge into the rest of the game. The constructor builds the handler from
 * saved data, config, popup states and other features' parts, then hands it back to the board
 * manager, the themes and analytics. A screen callback later builds the challenge's own screens
 * and adds its pieces to the home, game and win screens. The views are linked by events: a
 * collected tile triggers a message, and the result block on the win screen notifies the
 * collection page.
 */
#include "app/wiring/Wisdom.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Collection.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Home.h"
#include "app/wiring/Hud.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "app/wiring/Themes.h"
#include "app/wiring/Win.h"
#include "engine/Engine.h"
#include "meta/wisdom/pieces/UIView_WisdomResultScreen.h"
#include "meta/wisdom/screens/WisdomScreens.h"

namespace zolvane {

// The handler is declared last in the struct, so the variables, the config and the states passed
// to it are already constructed. The states in turn need `interface.uiSystem`.
Wisdom::Wisdom(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
               Analytics& analytics, Themes& themes, Hud& hud, Home& home, Win& win, Collection& collection)
    : config(engine.assets), collectionState(interface.uiSystem, "WisdomCollection"),
      collectionInfoState(interface.uiSystem, "WisdomCollectionInfo"), startState(interface.uiSystem, "WisdomStarted"),
      endState(interface.uiSystem, "WisdomEnded"), infoState(interface.uiSystem, "WisdomInfo"),
      firstPieceState(interface.uiSystem, "WisdomFirstPiece"), handler({
                                                                   .playerLevelVariable = framework.playerLevel,
                                                                   .dataVariable = data,
                                                                   .timer = timer,
                                                                   .debugForceNewTileVariable = debugForceNewTile,
                                                                   .quillmoreAutoInitializer = framework.initializer,
                                                                   .collectionInfoIdVariable = collectionInfoId,
                                                                   .rewardsHandler = rewards.handler,
                                                                   .analyticsHandler = analytics.handler,
                                                                   .localNotifSystem = framework.notifications,
                                                                   .boardManager = gameplay.boardManager,
                                                                   .config = config,
                                                                   .mainState = interface.states.wisdom,
                                                                   .collectionState = collectionState,
                                                                   .startState = startState,
                                                                   .endState = endState,
                                                                   .infoState = infoState,
                                                               }) {
    framework.gameData.Add(data, timer);
    framework.remoteConfig.Add(config);
    // The handler needs the board manager to be built, and the board manager needs the handler, so
    // the second link is set afterwards as a pointer. It points to a member, so this object must
    // stay in place.
    gameplay.boardManager.peers.wisdom = &handler;
    themes.handler.peers.wisdom = &handler;
    // Facts are gathered when analytics asks for them, so they reflect the state at that moment.
    analytics.handler.sources.wisdom = [this] { return handler.Facts(); };
    // Decoded ahead, so that the win screen does not stutter.
    gameplay.wisdomTileCollected.Subscribe(handler,
                                           [&engine](int) { engine.atlases.LoadInBackground("ui/wisdom/trophies"); });

    // This callback dereferences `home.screen`, `gameplay.screen`, `hud.topBar` and `win.screen`.
    // The callbacks that fill them must therefore have run already, which makes the order of
    // registration matter.
    interface.AddScreens([&, this](Node& canvas) {
        const WisdomViewReferences views{handler, themes.handler, gameplay.boardManager, framework.localization};
        // Shared by the challenge screen and the collection page, so both start a level under the
        // same source name. It refers to the `Gameplay` object itself and stays valid after this
        // callback ends.
        const auto playLevel = [&gameplay] { gameplay.gameplayManager.PlayProgression("wisdom_challenge"); };

        BuildWisdomEntry(*home.screen, {handler, framework.playerLevel, framework.language, framework.attributionData},
                         framework.haptics, framework.localization);
        BuildWisdomChallengeScreen(canvas, interface.states.home, views, playLevel);
        BuildWisdomStartedPopup(canvas, startState, views);
        BuildWisdomEndedPopup(canvas, endState, views);
        BuildWisdomInfoPopup(canvas, infoState);
        // The page is kept by reference because the result block below reports to it.
        auto& page = BuildWisdomCollection(canvas, collection.screens, collectionState, collectionInfoState,
                                           collectionInfoId, {handler, gameplay.inputs, playLevel});

        auto& message = BuildWisdomLevelViews(canvas, *gameplay.screen, *hud.topBar, firstPieceState, views);
        // A second subscription to the same event: the one in the constructor loads the trophies,
        // this one tells the message view.
        gameplay.wisdomTileCollected.Subscribe(&message,
                                               &UIView_WisdomTileCollectedMessage::WisdomChallengeTileCollected);

        UIView_WisdomResultScreen& result = BuildWisdomResultBlock(win.screen->wisdomPlace, win.panels, views);
        // Linked here because both ends now exist: the page was built earlier in this callback,
        // the result block just above.
        result.OnCollectionDue.Subscribe(&page, &UIBehaviour_WisdomChallengeCollection::OnChallengeCompleted);
        // Makes the block known to the win screen's panels, which were handed over without it.
        win.panels.wisdom = &result;
    });
}

} // namespace zolvane
