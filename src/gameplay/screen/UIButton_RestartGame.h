#pragma once

#include "framework/ui/ButtonElement.h"

#include <string>

namespace zolvane {

class GameplayManager;
class UIBehaviour_NoMoves;
class UISystem;

/// Starts the level in play again.
class UIButton_RestartGame final : public ButtonElement {
public:
    /// `source` tells analytics where the restart came from.
    UIButton_RestartGame(Node& node, PointerTarget& button, std::string source, GameplayManager& gameplayManager,
                         UISystem& uiSystem);

    void OnButtonClick() override;

    /// Asks first, during a river race. That screen is built later, and its wiring fills this in.
    UIBehaviour_NoMoves* noMovesScreen = nullptr;

private:
    std::string _source;
    GameplayManager& _gameplayManager;
    UISystem& _uiSystem;
};

} // namespace zolvane
