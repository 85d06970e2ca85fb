/*
 * Passes the simulator's requests on to the board manager and the level review.
 */
#include "shell/debug/DebugSimulatorStage.h"

#include "gameplay/board/BoardManager.h"
#include "shell/debug/UIView_Debug_ReviewLevels.h"

namespace zolvane {

const BoardData& DebugSimulatorStage::LiveBoard() const {
    return _boardManager.GetBoardData();
}

void DebugSimulatorStage::InitializeBoard(const LevelData& level) {
    _boardManager.InitializeBoard(level, false);
}

// Without a review the id is dropped, not kept until SetReview is called.
void DebugSimulatorStage::TryLoadLevel(const std::string& id) {
    if (_review)
        _review->TryLoadLevel(id);
}

void DebugSimulatorStage::LoadNextLevel() {
    if (_review)
        _review->OnNextLevelClicked();
}

} // namespace zolvane
