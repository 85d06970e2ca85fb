/*
 * Places a hand over a tile and bobs it with an endless tween. A repeated Show for the same tile
 * returns early, so the bobbing is not restarted.
 */
#include "gameplay/tutorial/UIView_TileForceClick.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

namespace {

constexpr float kPointerDepth = -2000;
constexpr float kPointerBob = 50;
constexpr Seconds kPointerBobDuration = 500ms;

} // namespace

UIView_TileForceClick::UIView_TileForceClick(Node& node, Node& mainView) : Component(node), _mainView(mainView) {
    Hide();
}

void UIView_TileForceClick::Show(const UIView_Tile& tileView) {
    // The view must be showing a tile here.
    const int tileId = tileView.Tile()->ID();
    if (std::exchange(_activeTileId, tileId) == tileId)
        return;
    // The old bob never ends by itself and would go on moving the hand about the former tile.
    Tween::KillAll(_mainView);
    const Vec2 tip = GetNode().WorldToLocal(tileView.GetNode().WorldPosition());
    _mainView.SetLocalPosition({tip, kPointerDepth}).SetActive(true);
    // Swings between the tile's height and 50 below it, half a second each way.
    Tween::LocalMoveY(_mainView, tip.y - kPointerBob, kPointerBobDuration)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::BackAndForth);
}

void UIView_TileForceClick::Hide() {
    Tween::KillAll(_mainView);
    _mainView.SetActive(false);
}

void UIView_TileForceClick::Reset() {
    Hide();
    _activeTileId = kNoTile;
}

} // namespace zolvane
