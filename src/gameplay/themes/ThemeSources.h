#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace zolvane {

/// What the look of wisdom tiles takes from the wisdom challenge.
class IWisdomLooks {
public:
    virtual ~IWisdomLooks() = default;

    /// The current event's picture on its tiles. It is fitted to the face, whatever its size.
    virtual Sprite DarkIcon() const = 0;
    /// False as well when there is no such piece.
    virtual bool IsRarePiece(int piece) const = 0;
};

/// What the look of tiles takes from the current adventure.
class IAdventureLooks {
public:
    virtual ~IAdventureLooks() = default;

    /// It is fitted to the tile, whatever its size.
    virtual Sprite FloatingItem() const = 0;
    /// The tile collection of its current level; empty for none.
    virtual std::string CollectionName() const = 0;
};

} // namespace zolvane
