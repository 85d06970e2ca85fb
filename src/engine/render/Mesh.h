#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zolvane {

/// A closed convex solid. Being convex it needs no depth test: the triangles that face the viewer never overlap.
class Mesh {
public:
    static constexpr std::size_t kSlotCount = 2;

    struct Point {
        Vec3 position;
        Vec3 normal;
        /// Which material colours it. A triangle between two slots blends them, which keeps the seam smooth.
        std::uint8_t slot = 0;
        /// How much it catches the light, from 0 to 1.
        float polish = 0;
    };

    /// Anticlockwise on screen when it faces the viewer.
    using Triangle = std::array<std::uint16_t, 3>;

    struct Edge {
        std::array<std::uint16_t, 2> points;
        std::array<std::uint16_t, 2> triangles;
    };

    Mesh(std::vector<Point> points, std::vector<Triangle> triangles);

    const std::vector<Point>& Points() const { return _points; }
    const std::vector<Triangle>& Triangles() const { return _triangles; }
    const std::vector<Edge>& Edges() const { return _edges; }
    /// Of its farthest point from the origin.
    float Radius() const { return _radius; }

private:
    std::vector<Point> _points;
    std::vector<Triangle> _triangles;
    std::vector<Edge> _edges;
    float _radius = 0;
};

} // namespace zolvane
