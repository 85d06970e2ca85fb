/*
 * Builds the node tree of the game screen in one pass and returns references to the parts that
 * other code fills. Layering follows the order in which children are added, so the sequence of
 * calls is part of the layout. The tank needs the match effects, and the board view needs the tank
 * and the containers, so each is made before its user. Two kinds of parent are in play: the
 * fixed-size stage carries the visible pieces, while the window-sized root carries the background
 * and the off-screen waiting places.
 */
#include "gameplay/screen/GameScreen.h"

#include "engine/render/DepthSorter.h"
#include "engine/scene/Canvas.h"
#include "framework/look/Screens.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/effects/MatchEffectPool.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/screen/UIButton_RestartGame.h"
#include "gameplay/tank/TankBuilder.h"

namespace zolvane {

namespace {

constexpr Vec2 kTopBarPosition{0, kTopLeftButton.y};
constexpr Vec2 kTopBarSize{1080, 200};
constexpr Vec2 kRestartPosition{-306, kTopLeftButton.y};
constexpr Insets kSafeAreaMargins{.bottom = 150};
// Out of the safe area's 1080 x 2190 these leave 1024 x 1400 for the tiles: 1080 - 2 * 28 across
// and 2190 - 274 - 516 down.
constexpr Insets kBoardMargins{28, 274, 28, 516};
/// These two are from the bottom of the safe area.
constexpr Vec2 kTankPosition{0, 360};
constexpr Vec2 kPowerUpsBarPosition{0, 118};
constexpr Vec2 kPowerUpsBarSize{1080, 200};

/// Shows each block's thickness, and lifts each layer a little.
constexpr Vec3 kBoardLean{15, 0, 0};
/// How far beyond the window's edges tiles wait unseen, whatever its shape.
constexpr Vec2 kOffScreen{200, 520};

// The lean goes on an inner node, so the outer one, which takes the margins, stays flat.
Node& AddTilesContainer(Node& safeArea) {
    Node& container = safeArea.AddChild("BoardArea").Stretch(kBoardMargins).AddChild("Tiles").Stretch();
    container.SetLocalEuler(kBoardLean).Add<DepthSorter>();
    return container;
}

Node& AddOffScreen(Node& window, std::string name, Vec2 side) {
    // Turns a side from -1..1 into an anchor from 0..1. The left side {-1, 0} gives the anchor {0,
    // 0.5} and the offset {-200, 0}, so the place moves out with the edge of a wider window.
    const Vec2 edge = (side + 1.0f) / 2.0f;
    return window.AddChild(std::move(name), side * kOffScreen, {}, Anchors::At(edge.x, edge.y));
}

Node& AddForeground(Node& stage, std::string name) {
    Node& node = stage.AddChild(std::move(name)).Stretch();
    node.Add<Canvas>(Sorting{layers::kForeground});
    return node;
}

UIButton_RestartGame& AddControls(Node& stage, UISystem& uiSystem, GameplayManager& gameplayManager) {
    AddBackButton(stage).OnClick.Subscribe(stage, [&gameplayManager] {
        // The win screen is a moment away.
        if (!gameplayManager.IsWinPending())
            gameplayManager.LeaveGameplay();
    });
    RoundButton& restart = AddRoundButton(stage, "restart", kRestartPosition, {.glyph = "icon_restart"});
    return restart.GetNode().Add<UIButton_RestartGame>(restart, "gameplay", gameplayManager, uiSystem);
}

} // namespace

GameScreen BuildGameScreen(Node& canvas, const GameScreenReferences& references) {
    ScreenFrame screen = AddScreen(canvas, references.gameState);
    Node& stage = screen.stage;
    Node& background = screen.root.AddChild("Background").Stretch();
    // The stage exists already, so without this the background would lie in front of it.
    background.SetSiblingIndex(0);
    background.Add<HitArea>();

    Node& topBar = stage.AddChild("TopBar", kTopBarPosition, kTopBarSize);
    UIButton_RestartGame& restartButton =
        AddControls(stage, references.gameState.GetSystem(), references.gameplayManager);
    Node& safeArea = stage.AddChild("SafeArea").Stretch(kSafeAreaMargins);
    Node& tankRoot = safeArea.AddChild("Tank", kTankPosition, kTankSize, Anchors::Bottom());
    Node& powerUpsBar = safeArea.AddChild("PowerUpsBar", kPowerUpsBarPosition, kPowerUpsBarSize, Anchors::Bottom());
    // Added after the tank and the power-up bar, so that tiles are in front of both.
    Node& container = AddTilesContainer(safeArea);
    auto& matchEffects = stage.AddChild("MatchEffects").Add<MatchEffectPool>();
    UIView_Tank& tank = BuildTank(tankRoot, matchEffects, references.boardManager, references.gameplayManager);

    const UIView_Board::Parts parts{.topBarView = topBar,
                                    .powerUpsBarView = powerUpsBar,
                                    .tilesContainer = container,
                                    .stock = AddOffScreen(screen.root, "Stock", {0, 1}),
                                    .spawnTop = AddOffScreen(screen.root, "SpawnTop", {0, 1}),
                                    .spawnLeft = AddOffScreen(screen.root, "SpawnLeft", {-1, 0}),
                                    .spawnRight = AddOffScreen(screen.root, "SpawnRight", {1, 0}),
                                    .spawnBottom = AddOffScreen(screen.root, "SpawnBottom", {0, -1}),
                                    .tank = tank,
                                    .matchEffects = matchEffects};
    auto& board = stage.Add<UIView_Board>(parts, references.boardManager, references.playerLevel);
    screen.Finish();
    // Braced initialisers run in order, so the tutorial's node is added after the one for
    // messages.
    return {.root = screen.root,
            .background = background,
            .stage = stage,
            .topBar = topBar,
            .restartButton = restartButton,
            .safeArea = safeArea,
            .tank = tank,
            .powerUpsBar = powerUpsBar,
            .board = board,
            .messages = AddForeground(stage, "Messages"),
            .tutorial = AddForeground(stage, "Tutorial")};
}

} // namespace zolvane
