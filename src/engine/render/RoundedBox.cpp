/*
 * Builds a closed solid from eight rings of equal point count, ordered from the front face to the
 * back. Profile sets each ring's depth, inset and normal, AddRing turns it into points, and Build
 * joins neighbours with triangles and closes both ends with AddCap. Build finds points by ring and
 * step alone, so the order in which AddRing emits them must not change.
 */
#include "engine/render/RoundedBox.h"

#include <numeric>

namespace zolvane {

namespace {
/// The box's outline at one depth. The solid is a stack of these.
struct Ring {
    float inset;
    float z;
    /// Of the normal: 0 is towards the viewer, 90 is outwards.
    float degrees;
    std::uint8_t slot;
    float polish = 0;
};

std::array<Ring, 8> Profile(const RoundedBox& box) {
    constexpr float kRimInset = 0.45f;
    constexpr float kRimDrop = 0.1f;
    constexpr float kRimDegrees = 20;
    // The sides are straight, but lit as if each half bulged a little.
    constexpr float kBulgeDegrees = 28;
    // With a depth of 1 and a bevel of 0.03, face is 0.5, rim 0.497 and side 0.4835. Half the seam
    // must stay below side, or the rings would cross.
    const float face = box.size.z / 2;
    const float rim = face - box.bevel * kRimDrop;
    const float side = face - box.bevel * (1 - kRimInset);
    // Along the sides the normal turns from 76 to 90 degrees, drops to 62 across the seam, then
    // climbs to 104.
    return {{
        {box.bevel, -face, 0, 0},
        {box.bevel * kRimInset, -rim, kRimDegrees, 0, 1},
        {0, -side, 90 - kBulgeDegrees / 2, 0},
        {0, -box.seam / 2, 90, 0},
        {0, box.seam / 2, 90 - kBulgeDegrees, 1},
        {0, side, 90 + kBulgeDegrees / 2, 1},
        {box.bevel * kRimInset, rim, 180 - kRimDegrees, 1, 1},
        {box.bevel, face, 180, 1},
    }};
}

/// Anticlockwise from the right side.
void AddRing(const RoundedBox& box, const Ring& ring, std::vector<Mesh::Point>& points) {
    const Vec2 cornerCentre = Vec2(box.size) / 2.0f - box.cornerRadius;
    const float tilt = glm::radians(ring.degrees);
    for (int corner = 0; const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Both ends of the arc are included, and the straight sides run from one corner's last
        // point to the next one's first. Three segments give 4 points a corner and 16 a ring. The
        // count must be at least 1, as it divides below.
        for (int step = 0; step <= box.cornerSegments; ++step) {
            const float quarters = static_cast<float>(corner * box.cornerSegments + step) / box.cornerSegments;
            const float angle = glm::half_pi<float>() * quarters;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            points.push_back({Vec3(cornerCentre * quadrant + outwards * (box.cornerRadius - ring.inset), ring.z),
                              Vec3(outwards * std::sin(tilt), -std::cos(tilt)), ring.slot, ring.polish});
        }
        ++corner;
    }
}

/// Clips every second corner until none is left. Unlike a fan that leaves a few large triangles, which fill faster.
void AddCap(std::vector<std::uint16_t> outline, std::vector<Mesh::Triangle>& triangles) {
    // A ring of 16 shrinks to 8, 4 and then 2 corners, giving 8 + 4 + 2 = 14 triangles. With an
    // odd count the last corner is kept without a triangle.
    while (outline.size() >= 3) {
        std::vector<std::uint16_t> rest;
        for (std::size_t i = 0; i < outline.size(); i += 2) {
            rest.push_back(outline[i]);
            if (i + 1 < outline.size())
                triangles.push_back({outline[i], outline[i + 1], outline[(i + 2) % outline.size()]});
        }
        outline = std::move(rest);
    }
}
} // namespace

std::shared_ptr<const Mesh> RoundedBox::Build() const {
    const auto profile = Profile(*this);
    std::vector<Mesh::Point> points;
    for (const Ring& ring : profile)
        AddRing(*this, ring, points);

    const std::size_t ringSize = points.size() / profile.size();
    const auto at = [ringSize](std::size_t ring, std::size_t step) {
        // The modulo joins the last step to the first. Indices have 16 bits, which limits the
        // total number of points.
        return static_cast<std::uint16_t>(ring * ringSize + step % ringSize);
    };
    std::vector<Mesh::Triangle> triangles;
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (std::size_t step = 0; step < ringSize; ++step) {
            triangles.push_back({at(ring, step), at(ring + 1, step), at(ring + 1, step + 1)});
            triangles.push_back({at(ring, step), at(ring + 1, step + 1), at(ring, step + 1)});
        }
    }

    std::vector<std::uint16_t> outline(ringSize);
    std::iota(outline.begin(), outline.end(), at(0, 0));
    AddCap(outline, triangles);
    // Filled backwards, so that the back cap winds the same way as the sides when seen from
    // outside.
    std::iota(outline.rbegin(), outline.rend(), at(profile.size() - 1, 0));
    AddCap(outline, triangles);
    return std::make_shared<Mesh>(std::move(points), std::move(triangles));
}

} // namespace zolvane
