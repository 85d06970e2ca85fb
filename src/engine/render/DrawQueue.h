#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawRequest.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Inherited.h"

#include <span>

namespace zolvane {

/// Collects what components draw in a frame, then sorts and batches it.
///
/// Vertices are copied. `transform` takes them to the world and is usually the node's `WorldMatrix`. The camera, the
/// sorting, the alpha, the clip and the mask all come from `inherited`, so a caller applies none of them.
class DrawQueue {
public:
    /// Room in the queue for a shape that its caller projects itself. Good until the next request.
    struct Slot {
        std::span<PixelVertex> vertices;
        std::span<std::uint16_t> indices;
    };

    void Begin(const Screen& screen);

    void AddQuads(const Inherited& inherited, const Mat4& transform, const Material& material,
                  std::span<const Quad> quads);
    /// Both sides of a triangle are drawn.
    void AddTriangles(const Inherited& inherited, const Mat4& transform, const Material& material,
                      std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// Untextured triangles in pixels, whose colours the caller fades by the inherited alpha. The last
    /// `occluderIndexCount` indices are not drawn: they mark an area that the others cover opaquely.
    Slot AddProjected(const Inherited& inherited, Vec3 worldPosition, std::size_t vertexCount, std::size_t indexCount,
                      std::size_t occluderIndexCount);

    /// From the space of `transform` to pixels of the target. Depth is scaled like the other two axes.
    Mat4 ToPixels(const Inherited& inherited, const Mat4& transform);
    const Screen& GetScreen() const { return _screen; }

    /// Good until the next `Begin`.
    const DrawList& Finish();

private:
    class Projector;

    void LookThrough(const Camera& camera);
    bool KeepIfSeen(const Inherited& inherited, const Projector& projector, std::size_t firstVertex);
    DrawRequest& Request(const Inherited& inherited, Vec3 worldPosition, std::size_t firstVertex,
                         std::size_t indexCount);
    void Place(const Inherited& inherited, Vec3 worldPosition);
    std::optional<Rect> Scissor(const Inherited& inherited) const;
    std::optional<std::size_t> MaskIndex(const Inherited& inherited);

    Screen _screen;
    DrawList _list;
    std::vector<DrawRequest> _requests;
    /// Counted from their request's first vertex.
    std::vector<std::uint16_t> _indices;
    std::vector<DrawOrder> _order;

    // Neighbouring requests mostly share these, so they are worked out only when they change.
    const Camera* _camera = nullptr;
    float _pixelsPerWorldUnit = 1;
    Vec2 _worldOriginPixel;
    const DepthSorter* _sorter = nullptr;
    Vec4 _sorterPlane;
    const SpriteMask* _mask = nullptr;
};

} // namespace zolvane
