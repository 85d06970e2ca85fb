#include "shell/helpers/UIBehaviour_CustomPassivePopup.h"

#include "engine/core/Random.h"
#include "framework/ui/UISystem.h"

namespace zolvane {

void UIBehaviour_CustomPassivePopup::Open() {
    uiSystem.ChangeState(ActiveStates()[RandomRange(0, static_cast<int>(ActiveStates().size()))]);
}

void UIBehaviour_CustomPassivePopup::Close() {
    uiSystem.OnBack();
    // A popup stays open beneath any passive one, so the change of state has not closed it.
    const UIStateBase* uncovered = uiSystem.CurrentState();
    if (IsOpen() && ActiveStates().front()->IsPassivePopup() && uncovered && uncovered->IsPassivePopup()) {
        DeactivateContent();
        OnClosed();
    }
}

} // namespace zolvane
