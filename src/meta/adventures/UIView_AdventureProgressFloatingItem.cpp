/*
 * Shows an icon and a count such as "x3" while the board is an adventure whose objective is
 * floating items, and hides itself otherwise. While active it recounts from the board on each data
 * change and each completed move, so it holds no count of its own.
 */
#include "meta/adventures/UIView_AdventureProgressFloatingItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"

namespace zolvane {

void UIView_AdventureProgressFloatingItem::Activated() {
    UIBehaviour_Component::Activated();
    _boardManager.SubscribeDataChanged(this, &UIView_AdventureProgressFloatingItem::ReloadView);
    _boardManager.OnMoveCompletedEvent.Subscribe(this, &UIView_AdventureProgressFloatingItem::ReloadView);
    // The board may have changed while this was inactive and unsubscribed, so the count is read
    // afresh.
    ReloadView();
}

void UIView_AdventureProgressFloatingItem::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _boardManager.UnsubscribeDataChanged(this, &UIView_AdventureProgressFloatingItem::ReloadView);
    _boardManager.OnMoveCompletedEvent.Unsubscribe(this, &UIView_AdventureProgressFloatingItem::ReloadView);
}

void UIView_AdventureProgressFloatingItem::Initialize(const Sprite& sprite) {
    _parts.iconView.sprite = sprite;
    ReloadView();
}

void UIView_AdventureProgressFloatingItem::ReloadView() {
    const BoardData& board = _boardManager.GetBoardData();
    const bool isShown = board.IsAdventureGame() && board.Objective == LevelObjective::floating_items;
    _parts.view.SetActive(isShown);
    // The label is left alone while hidden, and its text is set again by the reload that shows it.
    if (isShown)
        _parts.counterView.Say(Wording::Verbatim("x" + std::to_string(board.AdventureTiles().size())));
}

} // namespace zolvane
