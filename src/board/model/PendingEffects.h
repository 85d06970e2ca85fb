#pragma once

#include "engine/storage/Archive.h"

#include <vector>

namespace zolvane {

/// What the board has been paid for, or has earned, and has yet to show. A flow saves it together with its price and
/// clears it together with its effect; a board restored with some of it left finishes it before it is shown.
struct PendingEffects {
    /// Steps of ice that a bomb has still to break.
    int Thaws = 0;
    /// The triple that a bomb has picked and not yet sent into the tank.
    std::vector<int> BombTiles;
    /// Volleys of matched fireworks that have not hit yet.
    int Fireworks = 0;
    /// A shuffle from the no-moves screen, which first takes three tiles out of a full tank.
    bool Shuffle = false;
    bool ShuffleRemovesIce = false;

    bool IsEmpty() const { return *this == PendingEffects{}; }
    bool operator==(const PendingEffects&) const = default;

    void Fields(Archive& archive) {
        archive.Field("Thaws", Thaws);
        archive.Field("BombTiles", BombTiles);
        archive.Field("Fireworks", Fireworks);
        archive.Field("Shuffle", Shuffle);
        archive.Field("ShuffleRemovesIce", ShuffleRemovesIce);
    }
};

} // namespace zolvane
