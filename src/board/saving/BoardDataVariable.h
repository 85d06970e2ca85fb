#pragma once

#include "board/saving/SavedBoard.h"
#include "framework/events/Events.h"
#include "framework/variables/ReactiveVariable.h"

#include <string>

namespace zolvane {

/// A board that survives the game being closed. Play on `Edit()`, which is the same object for as long as the variable
/// lives. A text that cannot be read loads as a board that was never started.
class BoardDataVariable : public ReactiveVariable<BoardData, SavedBoard> {
public:
    /// The board saves itself whenever the event is raised while it is in play.
    BoardDataVariable(std::string key, SimpleEvent& boardDataChangedEvent);

    void Save();
    /// Logs the saved form.
    void Print() const;

    /// The boards share one event, and writing those that cannot have changed would triple the cost of a tap.
    bool isInPlay = true;
};

} // namespace zolvane
