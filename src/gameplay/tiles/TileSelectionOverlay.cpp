/*
 * Keeps a single halo and moves it to the selected tile. While active it listens to the
 * selected-tile variable, and a change leads to Select, which runs Deselect before it attaches the
 * halo and starts the glints and the pulse. The end of a board deselects too. _currentTileId is
 * kNoTile whenever the halo is hidden.
 */
#include "gameplay/tiles/TileSelectionOverlay.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Sequence.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

namespace {

constexpr Seconds kSelectionPulseDuration = 1250ms;
constexpr float kSelectionPulseLow = 0.25f;

} // namespace

TileSelectionOverlay::TileSelectionOverlay(Node& node, BoardManager& boardManager,
                                           const IntVariable& selectedTileIdVariable)
    : UIBehaviour_Component(node), _boardManager(boardManager), _selectedTileIdVariable(selectedTileIdVariable),
      _overlay(TileHalo::Build(node)), _currentTileId(BoardManager::kNoTile) {
    _overlay.node.SetActive(false);
    // Its view will show another tile on the next board.
    boardManager.OnBoardEnded.Subscribe(this, &TileSelectionOverlay::Deselect);
}

void TileSelectionOverlay::Activated() {
    UIBehaviour_Component::Activated();
    _selectedTileIdVariable.Subscribe(this, &TileSelectionOverlay::OnSelectionChanged);
}

void TileSelectionOverlay::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _selectedTileIdVariable.UnsubscribeAll(*this);
}

void TileSelectionOverlay::OnSelectionChanged() {
    Select(_selectedTileIdVariable.Value());
}

void TileSelectionOverlay::Select(int tileId) {
    // Selecting the same tile again must not restart its pulse.
    if (tileId == _currentTileId)
        return;
    Deselect();
    const UIView_Tile* view = _boardManager.BoardView().GetTileView(tileId);
    // _currentTileId stays kNoTile, so the same id can be tried again once a view shows it.
    if (!view)
        return;
    _currentTileId = tileId;
    // It hangs on the block, which is what TurnFace rotates, so the halo turns over with it.
    _overlay.AttachTo(view->Body().block);
    _overlay.node.SetActive(true);
    _overlay.glints.Play();

    const auto setOpacity = [this](float opacity) { _overlay.glow.color.a = opacity; };
    // InQuint leaves slowly and OutQuint arrives slowly, so the glow lingers near full and dips
    // briefly: halfway through the way down it is still 1 - 0.75 / 32, about 0.98. The 2.5s loop
    // starts and ends at 1, so it repeats without a jump.
    _fadeAnimation =
        Sequence(*this)
            .Append(Tween::Value(*this, 1.0f, kSelectionPulseLow, kSelectionPulseDuration, setOpacity)
                        .SetEase(Ease::InQuint))
            .Append(
                Tween::Value(*this, kSelectionPulseLow, 1, kSelectionPulseDuration, setOpacity).SetEase(Ease::OutQuint))
            .SetLoops(kForever);
}

void TileSelectionOverlay::Deselect() {
    _currentTileId = BoardManager::kNoTile;
    _fadeAnimation.Kill();
    _overlay.node.SetActive(false);
}

} // namespace zolvane
