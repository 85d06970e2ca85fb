#pragma once

#include "framework/variables/Variables.h"

namespace zolvane {

class BoardManager;
class GameplayManager;
class Node;
class UIButton_RestartGame;
class UIStateBase;
class UIView_Board;
class UIView_Tank;

/// The game screen, with the empty places that other features fill. They are listed back to front.
struct GameScreen {
    /// These two are as large as the window.
    Node& root;
    Node& background;
    /// The 1080 x 2340 in the window's middle. All that follows is on it.
    Node& stage;
    /// Level with the back and restart buttons, which take its left 290 units. The board view hides it on the first
    /// level, as it does the power-up bar.
    Node& topBar;
    UIButton_RestartGame& restartButton;
    /// The stage above the banner. The next three follow its bottom edge.
    Node& safeArea;
    UIView_Tank& tank;
    Node& powerUpsBar;
    UIView_Board& board;
    /// These two fill the stage, in front of every tile.
    Node& messages;
    Node& tutorial;
};

struct GameScreenReferences {
    UIStateBase& gameState;
    BoardManager& boardManager;
    GameplayManager& gameplayManager;
    const IntVariable& playerLevel;
};

GameScreen BuildGameScreen(Node& canvas, const GameScreenReferences& references);

} // namespace zolvane
