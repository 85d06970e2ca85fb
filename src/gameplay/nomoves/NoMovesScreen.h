/*
 * Declares the two steps that set the popup up: BuildNoMovesScreen creates and wires it, then
 * AddShufflesPack puts the pack of shuffles into the popup that it returned.
 */
#pragma once

#include "gameplay/nomoves/UIBehaviour_NoMoves.h"

namespace zolvane {

class IAP_PowerUpConfigurable;
class PowerUpButtons;
struct IngameLoadingEvents;

UIBehaviour_NoMoves& BuildNoMovesScreen(Node& canvas, UIStatePopup& state, PowerUpButtons& powerUpButtons,
                                        const UIBehaviour_NoMoves::References& references);
void AddShufflesPack(UIBehaviour_NoMoves& noMoves, IAP_PowerUpConfigurable& pack, const IntVariable& playerLevel,
                     const IngameLoadingEvents& loading);

} // namespace zolvane
