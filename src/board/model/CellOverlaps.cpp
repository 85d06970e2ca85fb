#include "board/model/CellOverlaps.h"

#include <algorithm>
#include <tuple>

namespace zolvane {

namespace {

constexpr auto kComesBefore = [](const Vec3Int& a, const Vec3Int& b) {
    return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
};

} // namespace

CellOverlaps::CellOverlaps(std::vector<Vec3Int> positions) {
    std::ranges::sort(positions, kComesBefore);
    _cells.reserve(positions.size());
    for (const Vec3Int& position : positions) {
        const int upper = static_cast<int>(_cells.size());
        _cells.push_back({position});
        for (int lower = 0; lower < upper; ++lower)
            if (Covers(position, positions[lower])) {
                _cells[lower].above.push_back(upper);
                _cells[upper].below.push_back(lower);
            }
    }
}

std::optional<int> CellOverlaps::IndexOf(const Vec3Int& position) const {
    const auto found = std::ranges::lower_bound(_cells, position, kComesBefore, &Cell::position);
    if (found == _cells.end() || found->position != position)
        return std::nullopt;
    return static_cast<int>(found - _cells.begin());
}

bool CellOverlaps::Covers(const Vec3Int& upper, const Vec3Int& lower) {
    return std::abs(upper.y - lower.y) <= 1 && std::abs(upper.x - lower.x) <= 1 && upper.z > lower.z;
}

} // namespace zolvane
