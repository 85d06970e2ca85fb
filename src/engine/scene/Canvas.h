#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Inherited.h"

namespace zolvane {

/// Makes a subtree a unit of drawing and input: it can be sorted apart from its parent, hidden while it goes on
/// updating, made deaf to pointers, or filmed by a camera of its own.
class Canvas : public Component {
public:
    explicit Canvas(Node& node, std::optional<Sorting> sorting = {}) : Component(node), sorting(sorting) {}

    void Affect(Inherited& inherited) const override {
        inherited.sorting = sorting.value_or(inherited.sorting);
        inherited.visible = inherited.visible && visible;
        inherited.blocksRaycasts = inherited.blocksRaycasts && raycasts;
        if (camera)
            inherited.camera = camera;
    }

    std::optional<Sorting> sorting;
    bool visible = true;
    bool raycasts = true;
    const Camera* camera = nullptr;
};

} // namespace zolvane
