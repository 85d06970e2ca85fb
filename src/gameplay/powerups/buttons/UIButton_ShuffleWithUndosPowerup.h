#pragma once

#include "engine/core/Task.h"
#include "gameplay/powerups/buttons/UIButton_ShufflePowerUp.h"

namespace zolvane {

class BoardManager;
class InputsHandler;

/// The shuffle for a player who is stuck: a full tank first gives three tiles back to the board.
class UIButton_ShuffleWithUndosPowerup final : public UIButton_ShufflePowerUp {
public:
    UIButton_ShuffleWithUndosPowerup(Node& node, GameButton& button, PowerUpShine& shine, const References& references,
                                     Settings settings, PowerUpEffects& windView, BoardManager& boardManager,
                                     InputsHandler& inputBlocker);

private:
    void RunPowerUpUsageFlow() override { UndoAndShuffle(); }
    Task<> UndoAndShuffle();

    BoardManager& _boardManager;
    InputsHandler& _inputBlocker;
    AudioData _undoAudioData{"undo"};
};

} // namespace zolvane
