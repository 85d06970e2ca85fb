#pragma once

#include "engine/storage/Archive.h"

#include <vector>

namespace zolvane {

/// An entry of the move log: one tile taken into the tank, or several matched straight from the board.
struct MoveData {
    /// The tile of a single move; 0 in a composite one.
    int ID = 0;
    /// The tiles of a composite move.
    std::vector<int> IDs;
    bool click = false;
    bool firework = false;

    bool IsComposite() const { return !IDs.empty(); }
    /// Ask this rather than comparing `ID`, which a composite move shares with tile 0.
    bool IsSingleMoveOf(int tileId) const { return !IsComposite() && ID == tileId; }

    bool operator==(const MoveData&) const = default;

    void Fields(Archive& archive) {
        archive.Field("ID", ID);
        archive.Field("IDs", IDs);
        archive.Field("click", click);
        archive.Field("firework", firework);
    }
};

} // namespace zolvane
