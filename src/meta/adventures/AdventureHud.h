#pragma once

#include "framework/events/Events.h"

namespace zolvane {

class AdventuresSystem;
class BoardManager;
class Node;
class ThemesHandler;

/// The objective bar, in the top bar's place for adventures.
void AddAdventureProgressBar(Node& adventureViews, BoardManager& boardManager, ThemesHandler& themesHandler,
                             const AdventuresSystem& system, SimpleEvent& onBoardInitializedEvent);

} // namespace zolvane
