#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

/// The base of a view that shows one variable: at once when it becomes live, and after each change while it is.
template <typename VariableType>
class VariableBehaviour : public Component {
public:
    VariableBehaviour(Node& node, const VariableType& variable) : Component(node), _variable(variable) {}

protected:
    virtual void ApplyValue() = 0;

    void OnEnable() override {
        _variable.Subscribe(this, &VariableBehaviour::ApplyValue);
        ApplyValue();
    }

    void OnDisable() override { _variable.Unsubscribe(this, &VariableBehaviour::ApplyValue); }

    const VariableType& _variable;
};

} // namespace zolvane
