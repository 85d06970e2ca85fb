/*
 * Measures the solid's radius and pairs its triangles along the edges they share.
 */
#include "engine/render/Mesh.h"

#include <map>

namespace zolvane {

Mesh::Mesh(std::vector<Point> points, std::vector<Triangle> triangles)
    : _points(std::move(points)), _triangles(std::move(triangles)) {
    for (const Point& point : _points)
        _radius = std::max(_radius, glm::length(point.position));

    // Two neighbouring triangles run along their edge in opposite directions.
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint16_t> triangleAlong;
    for (std::uint16_t index = 0; const Triangle& triangle : _triangles) {
        for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
            const std::uint16_t from = triangle[corner];
            const std::uint16_t to = triangle[(corner + 1) % triangle.size()];
            // The first triangle on an edge is only remembered, under its own direction. The
            // second looks for the reverse and records both, so a shared edge is listed once, with
            // its points in the second triangle's order.
            if (const auto neighbour = triangleAlong.find({to, from}); neighbour != triangleAlong.end())
                _edges.push_back({{from, to}, {index, neighbour->second}});
            else
                triangleAlong[{from, to}] = index;
        }
        ++index;
    }
}

} // namespace zolvane
