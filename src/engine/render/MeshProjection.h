#pragma once

#include "engine/render/Mesh.h"

namespace zolvane {

/// A mesh as the camera sees it at one rotation and scale: the triangles that face it, lit, and a fringe of one pixel
/// that fades out round the silhouette in place of multisampling. Moving the mesh changes none of this.
class MeshProjection {
public:
    struct Point {
        /// In pixels from the mesh's origin.
        Vec2 offset;
        /// From -1, full shade, through 0, the material's own colour, to 1, a highlight.
        float light;
        std::uint8_t slot;
        bool onFringe;
    };

    void Project(const Mesh& mesh, const glm::mat3& toPixels);

    const std::vector<Point>& Points() const { return _points; }
    /// Ends with the occluder's.
    const std::vector<std::uint16_t>& Indices() const { return _indices; }
    /// The occluder is a few large triangles just inside the silhouette.
    std::size_t OccluderIndexCount() const { return _occluderIndexCount; }

private:
    struct Scratch;

    void AddFrontFaces(const Mesh& mesh, Scratch& scratch);
    void AddPoints(const Mesh& mesh, Scratch& scratch, float radiusInPixels);
    void AddFringe(const Mesh& mesh, Scratch& scratch);
    void AddOccluder(const Scratch& scratch);

    glm::mat3 _rotation{1};
    std::vector<Point> _points;
    std::vector<std::uint16_t> _indices;
    std::size_t _occluderIndexCount = 0;
};

} // namespace zolvane
