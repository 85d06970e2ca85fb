/*
 * Both hooks run the base class first and then share one switch, which sets the given component
 * or, when the pointer is null, the whole node.
 */
#include "shell/helpers/UIBehaviourComponentEnabler.h"

#include "engine/scene/Node.h"

namespace zolvane {

void UIBehaviourComponentEnabler::Activated() {
    UIBehaviour_Component::Activated();
    Switch(true);
}

void UIBehaviourComponentEnabler::Deactivated() {
    UIBehaviour_Component::Deactivated();
    Switch(false);
}

void UIBehaviourComponentEnabler::Switch(bool on) {
    if (_component)
        _component->SetEnabled(on);
    else
        GetNode().SetActive(on);
}

} // namespace zolvane
