/*
 * Saves a board when the shared event is raised while isInPlay is set; a direct call to Save
 * ignores that flag.
 */
#include "board/saving/BoardDataVariable.h"

#include "board/BoardLog.h"
#include "engine/core/Clock.h"
#include "framework/util/DateTimeExtensions.h"

namespace zolvane {

BoardDataVariable::BoardDataVariable(std::string key, SimpleEvent& boardDataChangedEvent)
    : ReactiveVariable(std::move(key)) {
    boardDataChangedEvent.Subscribe(*this, [this] {
        if (isInPlay)
            Save();
    });
}

void BoardDataVariable::Save() {
    // Stamped before serializing, so that the saved text carries the time of this save.
    Edit().GameSaveTimestamp = DateTimeExtensions::ToTimestamp(Clock::Current().UtcNow());
    ForceSerialize();
}

void BoardDataVariable::Print() const {
    kBoardLog.Info("{}", DisplayValue());
}

} // namespace zolvane
