#pragma once

#include "framework/variables/Variables.h"

namespace zolvane {

class BoardManager;
class UIVIew_GameplayTopBar;
struct GameScreen;

UIVIew_GameplayTopBar& BuildTopBar(const GameScreen& screen, BoardManager& boardManager,
                                   const IntVariable& playerLevel);
/// The announcement over the board, and the message over a locked tile.
void BuildGameplayMessages(const GameScreen& screen, BoardManager& boardManager);

} // namespace zolvane
