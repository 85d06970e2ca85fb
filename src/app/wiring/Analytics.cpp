/*
 * Builds the analytics handler from variables of its own and from those of the framework, the
 * board and the player's settings, then gives the board manager and the gameplay manager a pointer
 * to it.
 */
#include "app/wiring/Analytics.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Player.h"

namespace zolvane {

Analytics::Analytics(Framework& framework, Gameplay& gameplay, Player& player)
    : handler({
          .levelEvents = {3, 5, 10, 20, 30, 50, 100, 200, 500},
          .boardManager = gameplay.boardManager,
          .settingsHandler = player.settings,
          .lastPlayedTimeVariable = lastPlayedTime,
          .lastFtueActionTimeVariable = lastFtueActionTime,
          .retentionDaysVariable = retentionDays,
          .playerLevelVariable = framework.playerLevel,
          .sessionCountVariable = framework.sessionCount,
          .completedFtueStepsVariable = completedFtueSteps,
          .onMainInitializedEvent = framework.initializer.MainInitHandled,
      }) {
    // Only the variables owned here are added. The player level and the session count belong to
    // `Framework`.
    framework.gameData.Add(lastPlayedTime, lastFtueActionTime, retentionDays, completedFtueSteps);
    // Set afterwards because `Gameplay` exists before this object and is needed to build it. The
    // pointers require `Analytics` to stay in place.
    gameplay.boardManager.peers.analytics = &handler;
    gameplay.gameplayManager.peers.analytics = &handler;
}

} // namespace zolvane
