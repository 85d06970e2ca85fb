#pragma once

namespace zolvane {

class HomeScreen;
class LocalizationSystem;
class Node;
class RiverRaceSystem;
class UIStatePopup;

struct RiverRaceReferences {
    RiverRaceSystem& system;
    LocalizationSystem& localization;
};

void BuildRiverRaceScreen(Node& canvas, UIStatePopup& state, RiverRaceReferences race);

/// These two tell the rules. The first leads on to the river; the second opens over it.
void BuildRiverRaceStartedPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race);
void BuildRiverRaceInfoPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race);
void BuildRiverRaceEndedPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race);

void AddRiverRaceEntry(HomeScreen& home, RiverRaceReferences race);

} // namespace zolvane
