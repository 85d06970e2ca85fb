#pragma once

#include "board/simulator/ISimulatorStage.h"

namespace zolvane {

class BoardManager;
class UIView_Debug_ReviewLevels;

/// The board in play, and the level review of the debug screen, as the simulator sees them.
class DebugSimulatorStage final : public ISimulatorStage {
public:
    explicit DebugSimulatorStage(BoardManager& boardManager) : _boardManager(boardManager) {}

    /// The review is built with the debug screen, after the simulator.
    void SetReview(UIView_Debug_ReviewLevels& review) { _review = &review; }

    const BoardData& LiveBoard() const override;
    void InitializeBoard(const LevelData& level) override;
    void TryLoadLevel(const std::string& id) override;
    void LoadNextLevel() override;

private:
    BoardManager& _boardManager;
    UIView_Debug_ReviewLevels* _review = nullptr;
};

} // namespace zolvane
