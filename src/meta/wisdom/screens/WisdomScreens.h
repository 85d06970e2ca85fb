/*
 * Declares the builders that put together the challenge's home entry, screens and popups, each on
 * a canvas or home screen and for states that the caller owns.
 */
#pragma once

#include "meta/wisdom/pieces/WisdomPieceViews.h"
#include "meta/wisdom/screens/UIBehaviour_WisdomChallengeCollection.h"
#include "meta/wisdom/screens/UIButton_WisdomChallenge.h"

namespace zolvane {

class CollectionScreens;
class HapticSystem;
class HomeScreen;
class UIState;
class UIStatePopup;

void BuildWisdomEntry(HomeScreen& home, const UIButton_WisdomChallenge::References& references,
                      const HapticSystem& haptics, LocalizationSystem& localization);
// The back button is given homeState, and playLevel runs at each tap of the play button.
void BuildWisdomChallengeScreen(Node& canvas, UIState& homeState, const WisdomViewReferences& references,
                                std::function<void()> playLevel);

// The states are kept by reference in the buttons' subscriptions, so they must outlive what is
// built here.
void BuildWisdomStartedPopup(Node& canvas, UIStatePopup& state, const WisdomViewReferences& references);
void BuildWisdomEndedPopup(Node& canvas, UIStatePopup& state, const WisdomViewReferences& references);
void BuildWisdomInfoPopup(Node& canvas, UIStatePopup& state);

/// With its detail popup, and the flight between the two.
UIBehaviour_WisdomChallengeCollection&
BuildWisdomCollection(Node& canvas, CollectionScreens& screens, UIState& state, UIStatePopup& infoState,
                      StringVariable& infoIdVariable,
                      const UIBehaviour_WisdomChallengeCollection::References& references);

} // namespace zolvane
