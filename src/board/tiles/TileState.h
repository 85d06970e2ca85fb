#pragma once

#include "board/tiles/TileEnums.h"
#include "engine/core/Math.h"

namespace zolvane {

/// The plain values of a `TileData`: what a saved board keeps of it.
struct TileState {
    int id = 0;
    int value = 0;
    TileType type = TileType::Dot;
    TileEffect effect = TileEffect::Unknown;
    Vec3Int cell{0, 0, 0};
    TileLocation location = TileLocation::Unknown;
    int tankPosition = 0;
    bool isFaceUp = false;
    bool isInteractable = false;
    bool isClickable = false;
    bool isAdventure = false;
    bool isSelected = false;
    bool isHighlighted = false;
    bool isForcedClick = false;
    bool isMerged = false;
    bool topFree = false;
    bool leftFree = false;
    bool rightFree = false;
    int freezeValue = 0;

    bool operator==(const TileState&) const = default;
};

} // namespace zolvane
