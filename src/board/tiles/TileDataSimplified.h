#pragma once

#include "board/tiles/TileEnums.h"
#include "engine/storage/Archive.h"

namespace zolvane {

/// A tile face, with the weight it has when faces are drawn.
struct TileDataSimplified {
    TileType Type = TileType::Dot;
    int Value = 0;
    int Weight = 0;

    bool IsSpecialType() const { return zolvane::IsSpecialType(Type); }
    bool IsDailyChallenge() const { return Type == TileType::DailyChallenge; }
    /// Any value that a face of this type can have.
    int GetRandomValue() const;

    bool operator==(const TileDataSimplified&) const = default;

    void Fields(Archive& archive) {
        archive.Field("Type", Type);
        archive.Field("Value", Value);
        archive.Field("Weight", Weight);
    }
};

} // namespace zolvane
