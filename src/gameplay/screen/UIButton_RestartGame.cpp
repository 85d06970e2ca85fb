/*
 * Restarts the level on a tap, unless a win is pending, and during a race hands the tap to the
 * no-moves screen instead.
 */
#include "gameplay/screen/UIButton_RestartGame.h"

#include "framework/ui/UISystem.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/nomoves/UIBehaviour_NoMoves.h"

namespace zolvane {

UIButton_RestartGame::UIButton_RestartGame(Node& node, PointerTarget& button, std::string source,
                                           GameplayManager& gameplayManager, UISystem& uiSystem)
    : ButtonElement(node, button), _source(std::move(source)), _gameplayManager(gameplayManager), _uiSystem(uiSystem) {}

void UIButton_RestartGame::OnButtonClick() {
    if (_gameplayManager.IsWinPending())
        return;
    if (_gameplayManager.IsRacing()) {
        // `noMovesScreen` starts out null, so it has to be wired before a race can be under way.
        noMovesScreen->ForceShowRiverRaceView(_source);
        return;
    }
    _uiSystem.OnBack();
    _gameplayManager.RestartGame(_source);
}

} // namespace zolvane
