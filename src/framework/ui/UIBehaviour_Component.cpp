/*
 * Searches upward for a view's screen on first request and keeps the pointer; a search that found
 * nothing is repeated on the next call.
 */
#include "framework/ui/UIBehaviour_Component.h"

#include "engine/scene/Node.h"
#include "framework/ui/UIBehaviour.h"

namespace zolvane {

UIBehaviour* UIBehaviour_Component::Behaviour() const {
    if (!_behaviour)
        _behaviour = GetNode().FindAbove<UIBehaviour>();
    return _behaviour;
}

} // namespace zolvane
