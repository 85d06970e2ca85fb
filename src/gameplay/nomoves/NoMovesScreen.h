#pragma once

#include "gameplay/nomoves/UIBehaviour_NoMoves.h"

namespace zolvane {

class PowerUpButtons;

UIBehaviour_NoMoves& BuildNoMovesScreen(Node& canvas, UIStatePopup& state, PowerUpButtons& powerUpButtons,
                                        const UIBehaviour_NoMoves::References& references);

} // namespace zolvane
