#pragma once

#include "framework/ui/UIState.h"
#include "meta/wisdom/WisdomChallengeHandler.h"

namespace zolvane {

class Engine;
struct Analytics;
struct Collection;
struct Framework;
struct Gameplay;
struct Home;
struct Hud;
struct Interface;
struct Rewards;
struct Themes;
struct Win;

/// The wisdom challenge, with its screens and its parts of the home, game and win screens.
struct Wisdom {
    Wisdom(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
           Analytics& analytics, Themes& themes, Hud& hud, Home& home, Win& win, Collection& collection);

    // Saved
    WisdomChallengeDataVariable data{"WisdomChallenge_Data"};
    TimerWithOffsetVariable timer{"WisdomChallenge_Timer"};

    // For this run only
    BoolVariable debugForceNewTile{"Debug_WisdomForceNewTile"};
    StringVariable collectionInfoId{"WisdomChallenge_CollectionInfoId"};

    WisdomChallengeVariable_Configurable config;

    UIState collectionState;
    UIStatePopup collectionInfoState;
    UIStatePopup startState;
    UIStatePopup endState;
    UIStatePopup infoState;
    UIStatePopup firstPieceState;

    WisdomChallengeHandler handler;
};

} // namespace zolvane
