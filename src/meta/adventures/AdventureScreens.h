#pragma once

namespace zolvane {

class AdventuresSystem;
class CollectionScreens;
class HomeScreen;
class LocalizationSystem;
class Node;
class UIState;
class UIStatePopup;

struct AdventureReferences {
    AdventuresSystem& system;
    LocalizationSystem& localization;
};

/// The path of the current event, from which its levels are played.
void BuildAdventureMapScreen(Node& canvas, UIStatePopup& state, AdventureReferences adventure);
void BuildAdventureNewEventPopup(Node& canvas, UIStatePopup& state, AdventureReferences adventure);
/// The postcard of a finished event: its stickers come in one after another, and then its tale.
void BuildAdventurePostcardPopup(Node& canvas, UIStatePopup& state, AdventureReferences adventure);
void BuildAdventureCollectionPage(Node& canvas, CollectionScreens& collection, UIState& state,
                                  AdventureReferences adventure);
void AddAdventureEntry(HomeScreen& home, AdventureReferences adventure);

} // namespace zolvane
