/*
 * Wires the win and reward screens to gameplay, rewards, ads and the grove. The constructor
 * registers the quote index and config, then subscribes to two events that load atlases in
 * advance. The screens themselves are built in a callback, which stores the win screen in `screen`
 * for other features to extend. The win screen's exits are a set of closures made by `WinRoutes`.
 */
#include "app/wiring/Win.h"

#include "app/wiring/Ads.h"
#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Grove.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "engine/Engine.h"
#include "shell/rewards/RewardsScreen.h"

namespace zolvane {

namespace {

// The returned closures refer to the manager, the states and the grove handler, so those must
// outlive the win screen.
WinScreen::Routes WinRoutes(GameplayManager& gameplayManager, UIStates& states, HarmonyGroveHandler& grove) {
    // By way of the home screen, which is then where the other one goes back to.
    const auto leaveFor = [&gameplayManager](UIStateBase& state) {
        return [&gameplayManager, &state] {
            gameplayManager.LeaveGameplay();
            state.Activate();
        };
    };
    return {
        .play = [&gameplayManager] { gameplayManager.PlayProgression("win_screen"); },
        .harmonyGrove =
            [&gameplayManager, &grove] {
                // Gameplay is left first here too, so that the grove is shown on top of a finished
                // exit.
                gameplayManager.LeaveGameplay();
                grove.ShowHarmonyGrove(false);
            },
        .adventure = leaveFor(states.adventure),
        .home = [&gameplayManager] { gameplayManager.LeaveGameplay(); },
    };
}

} // namespace

Win::Win(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
         Analytics& analytics, Ads& ads, Grove& grove)
    : onboardingQuotesConfig(engine.assets) {
    framework.gameData.Add(onboardingQuoteIndex);
    framework.remoteConfig.Add(onboardingQuotesConfig);

    // Decoded ahead, so that neither screen opens with a stutter.
    gameplay.gameplayReady.Subscribe(*this, [&engine] { engine.atlases.LoadInBackground("ui/win"); });
    rewards.pending.Subscribe(*this, [&engine, &rewards] {
        // Nothing is loaded when the pending rewards hold no item entries.
        if (!rewards.pending->itemEntries.empty())
            engine.atlases.LoadInBackground("ui/rewards");
    });

    interface.AddScreens([&, this](Node& canvas) {
        // The panels may still be incomplete here: `Wisdom`, for one, sets its own panel in a
        // later screen callback.
        const WinScreen::References references{
            .state = interface.states.win,
            .boardManager = gameplay.boardManager,
            .rewardsHandler = rewards.handler,
            .progressRewardsHandler = rewards.progressRewards,
            .behaviour = {gameplay.boardManager, quotes, panels, rewards.delayNoAdOptionConfig,
                          framework.attributionData},
        };
        // `Wisdom` dereferences `screen` in its callback, so this one has to run before it.
        screen.emplace(
            BuildWinScreen(canvas, references, WinRoutes(gameplay.gameplayManager, interface.states, grove.handler)));
        BuildRewardsScreen(canvas, interface.states.rewards,
                           {rewards.handler, ads.handler, gameplay.inputs, analytics.handler,
                            rewards.delayNoAdOptionConfig, rewardsScreenPeers});
    });
}

} // namespace zolvane
