#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace zolvane {

/// Which cells of a level cover which. Shuffles only trade cells between tiles, so this never changes during a level.
class CellOverlaps {
public:
    struct Cell {
        Vec3Int position;
        // Indexes of the cells, on any layer, that cover it and that it covers.
        std::vector<int> above;
        std::vector<int> below;
    };

    explicit CellOverlaps(std::vector<Vec3Int> positions);

    size_t Count() const { return _cells.size(); }
    const Cell& At(int index) const { return _cells[index]; }
    std::optional<int> IndexOf(const Vec3Int& position) const;

    /// Whether the first cell is on a higher layer and overlaps the second.
    static bool Covers(const Vec3Int& upper, const Vec3Int& lower);

private:
    /// Sorted, the bottom layer first.
    std::vector<Cell> _cells;
    // Every index by position, in a box round the cells: shuffles look up every tile they move.
    Vec3Int _origin{0, 0, 0};
    Vec3Int _extent{0, 0, 0};
    std::vector<int> _indexes;
};

} // namespace zolvane
