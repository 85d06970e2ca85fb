#pragma once

#include "engine/core/Time.h"

#include <memory>

namespace zolvane {

class UIBehaviour;

/// How a screen comes and goes. It holds no state of its own, so screens may share one; its tweens belong to the
/// screen's `TransitionScope`.
class TransitionBase {
public:
    explicit TransitionBase(Seconds duration) : duration(duration) {}
    virtual ~TransitionBase() = default;

    virtual void Activate(UIBehaviour& behaviour) const = 0;
    virtual void Deactivate(UIBehaviour& behaviour) const = 0;
    virtual void InstantShow(UIBehaviour& behaviour) const = 0;
    virtual void InstantHide(UIBehaviour& behaviour) const = 0;

    const Seconds duration;
};

using Transition = std::shared_ptr<const TransitionBase>;

} // namespace zolvane
