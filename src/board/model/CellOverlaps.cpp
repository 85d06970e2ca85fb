/*
 * Works out once, from a list of positions, which cells cover which, and then answers what index a
 * position has. The constructor compares every pair of cells, then lays a lookup table over the
 * box that encloses them. IndexOf reads that table, or does a binary search when the box was too
 * large for one.
 */
#include "board/model/CellOverlaps.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace zolvane {

namespace {

constexpr int kNoCell = -1;
/// Far more than the grid of a level line holds.
constexpr std::uint64_t kMaxBoxCells = 1 << 18;

constexpr auto kComesBefore = [](const Vec3Int& a, const Vec3Int& b) {
    return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
};

} // namespace

CellOverlaps::CellOverlaps(std::vector<Vec3Int> positions) {
    // Sorting by layer first means that a cell can only cover cells of lower index, so the loop
    // below need not look at later ones. IndexOf's binary search needs the same order.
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
    if (_cells.empty())
        return;

    Vec3Int last = _cells.front().position;
    _origin = last;
    for (const Cell& cell : _cells) {
        _origin = glm::min(_origin, cell.position);
        last = glm::max(last, cell.position);
    }
    _extent = last - _origin + 1;
    const auto volume = static_cast<std::uint64_t>(_extent.x) * static_cast<std::uint64_t>(_extent.y) *
                        static_cast<std::uint64_t>(_extent.z);
    // A saved board may spread its tiles far; it is searched instead.
    if (volume > kMaxBoxCells)
        return;
    _indexes.assign(volume, kNoCell);
    for (size_t index = 0; index < _cells.size(); ++index) {
        const Vec3Int offset = _cells[index].position - _origin;
        // In a box of 4 by 3 by 2, offset (1, 2, 1) goes to (1 * 3 + 2) * 4 + 1 = 21, of slots 0
        // to 23. IndexOf must use the same formula.
        _indexes[(offset.z * _extent.y + offset.y) * _extent.x + offset.x] = static_cast<int>(index);
    }
}

std::optional<int> CellOverlaps::IndexOf(const Vec3Int& position) const {
    if (_indexes.empty()) {
        const auto found = std::ranges::lower_bound(_cells, position, kComesBefore, &Cell::position);
        if (found == _cells.end() || found->position != position)
            return std::nullopt;
        return static_cast<int>(found - _cells.begin());
    }
    const Vec3Int offset = position - _origin;
    // Without this check, an x just past the box would read a slot of the next row.
    for (int axis = 0; axis < 3; ++axis)
        if (offset[axis] < 0 || offset[axis] >= _extent[axis])
            return std::nullopt;
    const int index = _indexes[(offset.z * _extent.y + offset.y) * _extent.x + offset.x];
    return index == kNoCell ? std::nullopt : std::optional(index);
}

bool CellOverlaps::Covers(const Vec3Int& upper, const Vec3Int& lower) {
    // Cell (2, 2, 1) covers (3, 1, 0), one step away on both axes, but not (4, 2, 0).
    return std::abs(upper.y - lower.y) <= 1 && std::abs(upper.x - lower.x) <= 1 && upper.z > lower.z;
}

} // namespace zolvane
