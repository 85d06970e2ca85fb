/*
 * Culls a mesh by a square round it, brings the cached projection and colours up to date, and
 * copies both into space that the queue hands out. Draw must call Refresh before it reads either
 * cache, since `_colors[i]` belongs to point `i` of the projection. The origin is added only while
 * copying, so a change of position leaves both caches good.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace zolvane {

MeshRenderer::MeshRenderer(Node& node, std::shared_ptr<const Mesh> mesh, const Materials& materials)
    : Component(node), materials(materials), _mesh(std::move(mesh)) {}

void MeshRenderer::Draw(DrawQueue& queue, const Inherited& inherited) {
    const auto [faintest, strongest] = std::minmax(materials[0].color.a, materials[1].color.a);
    const Mat4& world = GetNode().WorldMatrix();
    const Mat4 toPixels = queue.ToPixels(inherited, world);
    const Vec2 origin = toPixels[3];
    // While the axes stay at right angles, the longest column is the greatest stretch, so no point
    // lies further from the origin than this times the radius.
    const float scale = std::max({glm::length(toPixels[0]), glm::length(toPixels[1]), glm::length(toPixels[2])});
    const Rect reach = Rect::Centred(origin, Vec2(2 * scale * _mesh->Radius()));
    if (strongest * inherited.alpha <= 0 || reach.Intersection({{}, queue.GetScreen().pixels}).IsEmpty())
        return;

    Refresh(toPixels, inherited.alpha);
    const auto& points = _projection.Points();
    if (points.empty())
        return;

    // Only a mesh with both materials at full alpha may hide what is behind it: alphas of 1 and
    // 0.5 give no occluder.
    const std::size_t occluder = faintest * inherited.alpha >= 1 ? _projection.OccluderIndexCount() : 0;
    // The occluder's indices come last, so a smaller count drops just those. Of 300 with 24 for
    // the occluder, a translucent mesh copies 276.
    const std::size_t indexCount = _projection.Indices().size() - _projection.OccluderIndexCount() + occluder;
    const DrawQueue::Slot slot = queue.AddProjected(inherited, world[3], points.size(), indexCount, occluder);
    std::copy_n(_projection.Indices().begin(), indexCount, slot.indices.begin());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 pixel = origin + points[i].offset;
        slot.vertices[i] = {.x = pixel.x, .y = pixel.y, .color = _colors[i]};
    }
}

void MeshRenderer::Refresh(const glm::mat3& toPixels, float alpha) {
    Materials faded = materials;
    for (MeshMaterial& material : faded)
        material.color.a *= alpha;

    const bool turned = toPixels != _projectedWith;
    if (!turned && faded == _coloredWith)
        return;
    // A change of colour or alpha alone skips this and only recolours the points already there.
    if (turned)
        _projection.Project(*_mesh, toPixels);
    _projectedWith = toPixels;
    _coloredWith = faded;

    _colors.resize(_projection.Points().size());
    std::ranges::transform(_projection.Points(), _colors.begin(), [&](const MeshProjection::Point& point) {
        return point.onFringe ? PackedColor{} : Pack(faded[point.slot].Lit(point.light));
    });
}

} // namespace zolvane
