#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

class UIBehaviour;

/// The base of most views: a part of a screen that is told when that screen opens and closes, whether or not its own
/// node is active. An override calls the base first.
class UIBehaviour_Component : public Component {
public:
    using Component::Component;

    virtual void Activated() { _activated = true; }
    virtual void Deactivated() { _activated = false; }
    bool IsActive() const { return _activated; }

    /// The nearest screen above it, if any.
    UIBehaviour* Behaviour() const;

private:
    bool _activated = false;
    mutable UIBehaviour* _behaviour = nullptr;
};

} // namespace zolvane
