/*
 * Sets the object's active state from the board's game type, on enabling and at each data change
 * until disabled.
 */
#include "shell/helpers/GameTypeVariable_ObjectToggler.h"

#include "engine/scene/Node.h"
#include "gameplay/board/BoardManager.h"

namespace zolvane {

void GameTypeVariable_ObjectToggler::OnEnable() {
    _boardManager.SubscribeDataChanged(this, &GameTypeVariable_ObjectToggler::ApplyValue);
    ApplyValue();
}

void GameTypeVariable_ObjectToggler::OnDisable() {
    _boardManager.UnsubscribeDataChanged(this, &GameTypeVariable_ObjectToggler::ApplyValue);
}

void GameTypeVariable_ObjectToggler::ApplyValue() {
    // The `!=` flips the match when inverted: a matching type with `_invert` set gives false and
    // hides the object.
    _object.SetActive((_boardManager.GetBoardData().GameType == _gameType) != _invert);
}

} // namespace zolvane
