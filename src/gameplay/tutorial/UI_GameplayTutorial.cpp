/*
 * Steers the tutorial from two board events and owns the panel, the fader and the raising of the
 * tank. A completed move shows the step that fits the board; a tile's arrival in the tank updates
 * the pointer, and may bring the next lesson step or the clear-bar help. _isFaderShown records
 * whether this tutorial put the fader up, and the lessons and the help both consult it. Reset
 * returns all of this to rest.
 */
#include "gameplay/tutorial/UI_GameplayTutorial.h"

#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"
#include "framework/look/Label.h"
#include "framework/look/Layers.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/UIView_Tile.h"
#include "gameplay/tutorial/UIView_TileForceClick.h"

namespace zolvane {

namespace {

/// Over the fader, and under the lifted tiles, which fly into it.
constexpr Sorting kRaisedTank{layers::kFader, 30};
constexpr float kPanelStartScale = 0.7f;
constexpr Seconds kPanelPop = 300ms;

} // namespace

UI_GameplayTutorial::UI_GameplayTutorial(Node& node, Parts parts, const References& references)
    : UIBehaviour_Component(node), _parts(std::move(parts)), _references(references),
      _boardManager(references.boardManager) {
    // The first ShowPanel must find the panel inactive, or it would skip the pop.
    HidePanel();
    HideClearBarExplanation();
}

void UI_GameplayTutorial::Activated() {
    UIBehaviour_Component::Activated();
    _boardManager.OnMoveCompletedEvent.Subscribe(this, &UI_GameplayTutorial::TryShowTutorial);
    _boardManager.OnMoveToTankCompletedEvent.Subscribe(this, &UI_GameplayTutorial::OnMoveToTankCompleted);
}

void UI_GameplayTutorial::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _boardManager.OnMoveCompletedEvent.Unsubscribe(this, &UI_GameplayTutorial::TryShowTutorial);
    _boardManager.OnMoveToTankCompletedEvent.Unsubscribe(this, &UI_GameplayTutorial::OnMoveToTankCompleted);
    // Leaves no fader, pointer or raised tank behind once the events no longer arrive.
    Reset(true);
}

void UI_GameplayTutorial::TryShowTutorial() {
    if (_references.clearBarTutorialActiveVariable.Value())
        ContinueClearBarTutorial();
    // A restored board may still have its forced tiles.
    CheckForceClickViewState();
    ShowLesson();
}

void UI_GameplayTutorial::OnMoveToTankCompleted() {
    _parts.tankView.SetMessageState(false);
    CheckForceClickViewState();
    if (IsLessonAtDeadEnd())
        ShowLesson();
    // Asked after the lesson has had its turn, since ShowLesson may raise or drop the fader that
    // this test reads.
    if (IsClearBarHelpDue())
        GiveClearBarHelp();
}

void UI_GameplayTutorial::Reset(bool hideMainMessage) {
    _references.clearBarTutorialActiveVariable.SetValue(false);
    _clearBarTutorialStep = 0;
    HideClearBarExplanation();
    HideFader();
    // Without a delay this also cancels a lowering that is still waiting, and does it now.
    SetTankCanvasState(false);
    _parts.tankView.SetMessageState(false);
    _parts.pointer.Reset();
    if (hideMainMessage)
        HidePanel();
}

void UI_GameplayTutorial::ShowPanel(const std::string& key, float y) {
    _parts.messageView.Say(key);
    SetYPosition(y);
    // A panel that is already up changes its words and height in place; only a hidden one pops in,
    // from 0.7 to full size.
    if (_parts.view.IsActive())
        return;
    _parts.view.SetLocalScale(kPanelStartScale).SetActive(true);
    Tween::Scale(_parts.view, 1, kPanelPop).SetEase(Ease::OutBack);
}

void UI_GameplayTutorial::HidePanel() {
    Tween::KillAll(_parts.view);
    _parts.view.SetActive(false);
}

void UI_GameplayTutorial::SetYPosition(float y) {
    Node& view = _parts.view;
    view.SetAnchoredPosition({view.AnchoredPosition().x, y});
    const Vec3 position = view.WorldPosition();
    // Compared in world space, because the panel and the top point have different parents.
    if (const float top = _parts.topPointView.WorldPosition().y; position.y > top)
        view.SetWorldPosition({position.x, top, position.z});
}

void UI_GameplayTutorial::ShowFader(const HighlightData& highlight) {
    _isFaderShown = true;
    _references.onHighlightObjectEvent.Invoke(highlight);
}

void UI_GameplayTutorial::HideFader() {
    // The fader is shared, and may be up for another screen.
    if (std::exchange(_isFaderShown, false))
        _references.onDeactivateHighlightEvent.Invoke();
}

void UI_GameplayTutorial::SetTankCanvasState(bool state, Seconds delay) {
    // Every call drops the pending lowering first, so an old timer cannot lower a tank that has
    // been raised again.
    _tankLowering.Cancel();
    if (state) {
        _parts.tankCanvas.sorting = kRaisedTank;
        // The tiles in it are not its children, and would be left behind the tray.
        SetTutorialOverlay(_parts.tankView.Tiles(), true);
    } else if (delay > 0s) {
        // When the delay is over, the call comes back without one and takes the last branch.
        _tankLowering = CallDelayed(*this, delay, [this] { SetTankCanvasState(false); });
    } else if (std::exchange(_parts.tankCanvas.sorting, std::nullopt)) {
        // Does nothing for a tank that was not raised. All the board's tiles are put back, as
        // those lifted earlier may have left the tank since.
        SetTutorialOverlay(_boardManager.GetBoardData().Tiles(), false);
    }
}

// Tiles that have no view at the moment are passed over.
void UI_GameplayTutorial::SetTutorialOverlay(const TileList& tiles, bool value) const {
    for (const TileData* tile : tiles)
        if (UIView_Tile* view = _boardManager.BoardView().GetTileView(tile->ID()))
            view->SetTutorialOverlay(value);
}

} // namespace zolvane
