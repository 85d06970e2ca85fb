#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Inherited.h"

namespace zolvane {

/// While enabled, lifts its node and all below it within whatever layer the map is shown in.
class GroveSortingOrder final : public Component {
public:
    GroveSortingOrder(Node& node, int order) : Component(node), _order(order) {}

    void Affect(Inherited& inherited) const override { inherited.sorting.order = _order; }

private:
    int _order;
};

} // namespace zolvane
