#pragma once

#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// Enables a component for as long as its screen is open. Given none, it switches its own node instead.
class UIBehaviourComponentEnabler final : public UIBehaviour_Component {
public:
    explicit UIBehaviourComponentEnabler(Node& node, Component* component = nullptr)
        : UIBehaviour_Component(node), _component(component) {}

    void Activated() override;
    void Deactivated() override;

private:
    void Switch(bool on);

    Component* _component;
};

} // namespace zolvane
