#pragma once

#include "framework/config/ClearBarTutorialDataConfig.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Engine;
class UIBehaviour_NoMoves;
class UIView_GameplayReady;
struct Ads;
struct Analytics;
struct Framework;
struct Gameplay;
struct Interface;
struct PowerUpsWiring;

/// What leads a player through a level: the popups at its start, the tutorial, and the way on when stuck.
struct Guidance {
    Guidance(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics,
             Ads& ads, PowerUpsWiring& powerUps);

    /// At each level's start, when it is the ad offers' turn to open their popup.
    SimpleEvent tryShowSpecialAdOffers;

    IntVariable clearBarTutorialCounter{"Tutorial_ClearBarCounter"};
    IntVariable noMovesShownCount{"NoMoves_ShownCount"};
    ClearBarTutorialDataVariable_Configurable clearBarTutorialConfig;

    /// These are there by the time that the screen builders of later features run.
    UIView_GameplayReady* gameplayReady = nullptr;
    UIBehaviour_NoMoves* noMoves = nullptr;
};

} // namespace zolvane
