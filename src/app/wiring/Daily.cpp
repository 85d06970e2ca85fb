/*
 * Connects the daily challenges to the rest of the game. The constructor builds the handler,
 * registers its saved data, and passes the handler or one of its popup states on to the gameplay
 * manager and the board manager. Analytics and the top bar get functions that ask the handler when
 * called, so they follow the current date. The button, the calendar and the popups are left to the
 * function given to `AddScreens`.
 */
#include "app/wiring/Daily.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Collection.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Home.h"
#include "app/wiring/Hud.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Themes.h"
#include "gameplay/hud/UIVIew_GameplayTopBar.h"
#include "meta/daily/UIButton_DailyChallenge.h"
#include "meta/daily/UIView_DailyTileCollectedAnimation.h"
#include "meta/daily/calendar/CalendarScreen.h"
#include "meta/daily/trophies/UIBehaviour_DailyChallengeCollection.h"
#include "meta/daily/trophies/UIBehaviour_DailyChallengeRewards.h"

namespace zolvane {

Daily::Daily(Framework& framework, Interface& interface, Gameplay& gameplay, Hud& hud, Analytics& analytics,
             Themes& themes, Home& home, Collection& collection)
    : collectionState(interface.uiSystem, "DailyCollection"), rewardsState(interface.uiSystem, "DailyRewards"),
      tilesCollectedState(interface.uiSystem, "DailyTilesCollected"),
      handler({
          .gameplayManager = gameplay.gameplayManager,
          .levelsReader = gameplay.levelsReader,
          .analyticsHandler = analytics.handler,
          .localNotificationsSystem = framework.notifications,
          .playerLevelVariable = framework.playerLevel,
          .dailyChallengesDataVariable = data,
          .mainState = interface.states.daily,
          .collectionsState = collectionState,
          .rewardsState = rewardsState,
          .dailyChallengeConfig = gameplay.dailyChallengeConfig,
          .onDateChangedEvent = dateChanged,
          .onMainSystemsInitializedEvent = framework.initializer.MainInitHandled,
      }) {
    framework.gameData.Add(data);
    gameplay.gameplayManager.peers.dailyChallenge = &handler;
    // The board manager gets only the popup's state, not the handler.
    gameplay.boardManager.peers.dailyTilesCollectedState = &tilesCollectedState;
    // Reads the date and the month count when it is called, so a change of day needs no update
    // here. It holds `this`, so the object must not move.
    analytics.handler.sources.daily = [this] {
        return DailyFacts{handler.CurrentDate(), handler.TotalMonthCompleted()};
    };

    interface.AddScreens([&, this](Node& canvas) {
        // `sys_days` makes a point in time of the calendar date, namely the midnight with which it
        // begins.
        hud.topBar->dailyChallengeDate = [this] { return DateTime(std::chrono::sys_days(handler.CurrentDate())); };
        AddDailyChallengeButton(*home.screen, {handler, framework.haptics, framework.playerLevel});
        BuildCalendarScreen(canvas, interface.states.home, themes.handler,
                            {handler, gameplay.inputBlockers, framework.haptics});
        BuildDailyRewardsPopup(canvas, rewardsState, handler);
        // Goes into the same collection as the page of the adventures.
        BuildDailyCollectionPage(canvas, collection.screens, collectionState, handler);
        // Uses the state that the board manager was handed above, and the two have to stay the
        // same object for the popup to appear when that state is entered.
        BuildDailyTilesCollectedPopup(canvas, {tilesCollectedState, gameplay.boardManager, *hud.topBar});
    });
}

} // namespace zolvane
