#include "engine/render/MeshProjection.h"

#include <limits>

namespace zolvane {

namespace {
constexpr std::uint16_t kUnused = std::numeric_limits<std::uint16_t>::max();
constexpr float kMinScale = 0.01f;
/// Twice the area, in square pixels, below which a triangle is taken to be seen edge on.
constexpr float kMinDoubleArea = 0.002f;
constexpr float kFringePixels = 1.15f;

/// The light stands at the upper left. A face turned to the viewer shows its own colour.
constexpr Vec3 kLight{-0.16f, 0.3f, -0.34f};
constexpr float kLightOnOwnColor = 0.39f;
/// Surfaces darken as they curve away sideways, which makes the corners look round.
constexpr float kSidewaysShade = 0.42f;
/// The light is near, so even a flat face is brighter at its upper left.
constexpr Vec2 kFalloff{-0.2f, 0.27f};
constexpr Vec2 kGlint{-0.9f, 1.2f};
constexpr float kGlintAllRound = 0.22f;

/// `place` is the point's offset as a share of the mesh's radius.
float Light(Vec3 normal, Vec2 place, float polish) {
    const float diffuse = glm::dot(normal, kLight) - kLightOnOwnColor - kSidewaysShade * normal.x * normal.x +
                          glm::dot(place, kFalloff) * normal.z * normal.z;
    const float glint = polish * Clamp01(kGlintAllRound + glm::dot(Vec2(normal), kGlint));
    return std::clamp(Lerp(diffuse, 1.0f, glint), -1.0f, 1.0f);
}
} // namespace

/// By the mesh's own indices.
struct MeshProjection::Scratch {
    std::vector<Vec2> offsets;
    std::vector<std::uint8_t> facesViewer;
    std::vector<std::uint16_t> projected;
    std::vector<std::uint16_t> fringe;
    /// Indices of projected points.
    std::vector<std::uint16_t> silhouette;
};

void MeshProjection::Project(const Mesh& mesh, const glm::mat3& toPixels) {
    _points.clear();
    _indices.clear();
    _occluderIndexCount = 0;
    const Vec2 scale(glm::length(toPixels[0]), glm::length(toPixels[1]));
    if (!(scale.x > kMinScale && scale.y > kMinScale))
        return;
    _rotation[0] = toPixels[0] / scale.x;
    _rotation[1] = toPixels[1] / scale.y;
    _rotation[2] = glm::cross(_rotation[0], _rotation[1]);

    // Shared by all projections, to spare each its allocations.
    static thread_local Scratch scratch;
    const glm::mat3x2 flatten(toPixels);
    scratch.offsets.resize(mesh.Points().size());
    std::ranges::transform(mesh.Points(), scratch.offsets.begin(),
                           [&](const Mesh::Point& point) { return flatten * point.position; });

    AddFrontFaces(mesh, scratch);
    AddPoints(mesh, scratch, mesh.Radius() * scale.x);
    AddFringe(mesh, scratch);
    AddOccluder(scratch);
}

void MeshProjection::AddFrontFaces(const Mesh& mesh, Scratch& scratch) {
    scratch.facesViewer.resize(mesh.Triangles().size());
    _indices.resize(mesh.Triangles().size() * 3);
    auto next = _indices.begin();
    for (auto facing = scratch.facesViewer.begin(); const Mesh::Triangle& triangle : mesh.Triangles()) {
        const Vec2 first = scratch.offsets[triangle[1]] - scratch.offsets[triangle[0]];
        const Vec2 second = scratch.offsets[triangle[2]] - scratch.offsets[triangle[0]];
        const bool faces = first.x * second.y - first.y * second.x > kMinDoubleArea;
        *facing++ = faces;
        if (faces)
            for (const std::uint16_t index : triangle)
                *next++ = index;
    }
    _indices.erase(next, _indices.end());
}

/// Lights the points that the front faces use, and renumbers the indices to match.
void MeshProjection::AddPoints(const Mesh& mesh, Scratch& scratch, float radiusInPixels) {
    scratch.projected.assign(mesh.Points().size(), kUnused);
    for (std::uint16_t& index : _indices) {
        if (scratch.projected[index] == kUnused) {
            const Mesh::Point& point = mesh.Points()[index];
            const Vec2 offset = scratch.offsets[index];
            scratch.projected[index] = static_cast<std::uint16_t>(_points.size());
            _points.push_back(
                {offset, Light(_rotation * point.normal, offset / radiusInPixels, point.polish), point.slot, false});
        }
        index = scratch.projected[index];
    }
}

void MeshProjection::AddFringe(const Mesh& mesh, Scratch& scratch) {
    scratch.fringe.assign(mesh.Points().size(), kUnused);
    scratch.silhouette.clear();
    const auto beyond = [&](std::uint16_t index) {
        if (scratch.fringe[index] == kUnused) {
            const Vec2 outwards = _rotation * mesh.Points()[index].normal;
            Point point = _points[scratch.projected[index]];
            point.offset += outwards * (kFringePixels / std::max(glm::length(outwards), kMinScale));
            point.onFringe = true;
            scratch.fringe[index] = static_cast<std::uint16_t>(_points.size());
            scratch.silhouette.push_back(scratch.projected[index]);
            _points.push_back(point);
        }
        return scratch.fringe[index];
    };

    for (const Mesh::Edge& edge : mesh.Edges()) {
        if (scratch.facesViewer[edge.triangles[0]] == scratch.facesViewer[edge.triangles[1]])
            continue;
        const auto [from, to] = edge.points;
        const std::uint16_t outerFrom = beyond(from);
        const std::uint16_t outerTo = beyond(to);
        for (const std::uint16_t index :
             {scratch.projected[from], scratch.projected[to], outerTo, scratch.projected[from], outerTo, outerFrom})
            _indices.push_back(index);
    }
}

void MeshProjection::AddOccluder(const Scratch& scratch) {
    if (scratch.silhouette.empty())
        return;
    // The silhouette's farthest points in these directions span an octagon that loses little but its corners.
    constexpr float kAskew = 0.2f;
    constexpr std::array<Vec2, 8> kDirections{{
        {1, kAskew},
        {kAskew, 1},
        {-kAskew, 1},
        {-1, kAskew},
        {-1, -kAskew},
        {-kAskew, -1},
        {kAskew, -1},
        {1, -kAskew},
    }};
    constexpr std::array<std::size_t, 18> kOctagon{0, 3, 4, 0, 4, 7, 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

    std::array<std::uint16_t, kDirections.size()> corners{};
    std::array<float, kDirections.size()> reaches;
    reaches.fill(std::numeric_limits<float>::lowest());
    for (const std::uint16_t index : scratch.silhouette) {
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const float reach = glm::dot(_points[index].offset, kDirections[corner]);
            corners[corner] = reach > reaches[corner] ? index : corners[corner];
            reaches[corner] = std::max(reaches[corner], reach);
        }
    }
    for (const std::size_t corner : kOctagon)
        _indices.push_back(corners[corner]);
    _occluderIndexCount = kOctagon.size();
}

} // namespace zolvane
