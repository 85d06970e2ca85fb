/*
 * Passes activation on to the state's system, and compares by address to tell whether it is
 * current.
 */
#include "framework/ui/UIState.h"

#include "framework/ui/UISystem.h"

namespace zolvane {

void UIStateBase::Activate() {
    _system.ChangeState(this);
}

bool UIStateBase::IsCurrent() const {
    return _system.CurrentState() == this;
}

} // namespace zolvane
