/*
 * Puts the garden on show: its own screen, its button on the home screen and its panel on the win
 * screen. No state is kept here; the work is done by a rule given to the win rewards and by a
 * screen builder, both holding references to the other wiring structs.
 */
#include "app/wiring/GroveViews.h"

#include "app/wiring/Ads.h"
#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Grove.h"
#include "app/wiring/Home.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "app/wiring/Win.h"
#include "meta/grove/entry/UIButton_HarmonyGrove.h"
#include "meta/grove/entry/WinGrovePanel.h"
#include "meta/grove/screen/GroveScreen.h"

namespace zolvane {

GroveViews::GroveViews(Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
                       Analytics& analytics, Ads& ads, Grove& grove, Home& home, Win& win) {
    // True only while the flag is on and no reward has been claimed: with the flag on, 0 claims
    // give true and 1 gives false. Both values are read at each call, so a later change counts.
    win.rewardsScreenPeers.isGroveRewardClaimOnly = [&grove] {
        return grove.flowConfig->hide_double_on_first_reward && grove.data->TotalRewardsClaimed == 0;
    };

    interface.AddScreens([&](Node& canvas) {
        const GroveScreenReferences references{
            .homeState = interface.states.home,
            .adventureState = interface.states.adventure,
            .mapData = grove.map,
            .map = {grove.handler, framework.haptics, framework.reachability, gameplay.inputs, analytics.handler},
            .behaviour = {grove.handler, gameplay.inputs, rewards.handler, gameplay.gameplayManager, analytics.handler,
                          framework.attributionData},
        };
        BuildGroveScreen(canvas, references);
        // The home and win screens are dereferenced here, so their builders must have run before
        // this one.
        AddHarmonyGroveButton(home.screen->garden, {framework.haptics, grove.handler, framework.playerLevel,
                                                    framework.isFirstGame, framework.attributionData});
        win.panels.grove =
            &AddWinGrovePanel(*win.screen, {grove.handler, ads.handler, analytics.handler, gameplay.boardManager,
                                            framework.playerLevel, grove.extraTilesConfig});
    });
}

} // namespace zolvane
