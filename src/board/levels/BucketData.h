#pragma once

#include "board/levels/LevelEnums.h"
#include "engine/core/Math.h"
#include "engine/storage/Archive.h"

namespace zolvane {

/// A group of similar levels.
struct BucketData {
    int Id = 0;
    /// Names the file that holds the bucket's lines.
    Vec2Int GridSize{0, 0};
    /// Half the tiles of a typical level. Like `GameType`, it only informs the designer.
    int Pairs = 0;
    /// How many tiles of each dynamic level start frozen.
    int FrozenTiles = 0;
    zolvane::GameType GameType = zolvane::GameType::Progression;

    bool IsFrozen() const { return (Id >= 500 && Id <= 599) || (Id >= 700 && Id <= 799); }

    void Fields(Archive& archive) {
        archive.Field("Id", Id);
        archive.Field("GridSize", GridSize);
        archive.Field("Pairs", Pairs);
        archive.Field("FrozenTiles", FrozenTiles);
        archive.Field("GameType", GameType);
    }
};

} // namespace zolvane
