#pragma once

#include <string>

namespace zolvane {

class BoardData;
class LevelData;

/// Where the simulator works: the board in play, and the level review that steps through the library.
class ISimulatorStage {
public:
    virtual ~ISimulatorStage() = default;

    virtual const BoardData& LiveBoard() const = 0;
    /// Replaces the live board without animation. Throws `LevelError` if the level cannot be played.
    virtual void InitializeBoard(const LevelData& level) = 0;

    /// Loads a level in the review. An id without a line leaves the board as it is.
    virtual void TryLoadLevel(const std::string& id) = 0;
    /// Steps the review on to the next level.
    virtual void LoadNextLevel() = 0;
};

} // namespace zolvane
