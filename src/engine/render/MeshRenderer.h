#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MeshMaterial.h"
#include "engine/render/MeshProjection.h"
#include "engine/scene/Component.h"

namespace zolvane {

/// Draws a solid at its node, lit from the upper left, with smooth edges.
class MeshRenderer final : public Component {
public:
    using Materials = std::array<MeshMaterial, Mesh::kSlotCount>;

    MeshRenderer(Node& node, std::shared_ptr<const Mesh> mesh, const Materials& materials = {});

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

    Materials materials;

private:
    /// Does only as much as has changed since the last frame, which for a mesh that merely moves is nothing.
    void Refresh(const glm::mat3& toPixels, float alpha);

    std::shared_ptr<const Mesh> _mesh;
    MeshProjection _projection;
    glm::mat3 _projectedWith{0};
    std::vector<PackedColor> _colors;
    Materials _coloredWith;
};

} // namespace zolvane
