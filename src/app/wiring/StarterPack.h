/*
 * Groups the offer's saved timer and counters with its configuration, popup state and handler.
 */
#pragma once

#include "framework/ui/UIState.h"
#include "shell/starterpack/IAP_StarterPackConfigurable.h"
#include "shell/starterpack/StarterPackHandler.h"

namespace zolvane {

class Engine;
struct Analytics;
struct Framework;
struct Guidance;
struct Home;
struct Interface;
struct NoAds;

/// The pack that is offered once, for a limited time.
struct StarterPack {
    StarterPack(Engine& engine, Framework& framework, Interface& interface, Analytics& analytics, Guidance& guidance,
                Home& home, NoAds& noAds);

    // Saved
    TimerWithOffsetVariable timer{"StarterPack_Timer"};
    IntVariable shownCount{"StarterPack_ShownCount"};
    DateTimeVariable shownTime{"StarterPack_ShownTime"};

    IAP_StarterPackConfigurable pack;
    UIStatePopup state;
    // Declared last, so the saved values, the pack and the state above are constructed before it
    // and destroyed after it.
    StarterPackHandler handler;
};

} // namespace zolvane
