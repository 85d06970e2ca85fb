#pragma once

#include "engine/scene/Inherited.h"
#include "engine/scene/Node.h"

namespace zolvane {

/// Draws everything below its node from far to near, in place of tree order. Sorting layers and orders still come
/// first.
///
/// Depth is that of each shape's origin along this node's own z axis, so on a leaning board all that lies in one plane
/// is drawn together. Within a plane the camera's depth decides, and then the tree.
class DepthSorter final : public Component {
public:
    using Component::Component;

    void Affect(Inherited& inherited) const override { inherited.depthSorter = this; }

    /// Its dot product with (world position, 1) is the depth.
    Vec4 Plane() const { return glm::transpose(glm::inverse(GetNode().WorldMatrix()))[2]; }
};

} // namespace zolvane
