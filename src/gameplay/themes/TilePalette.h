#pragma once

#include "engine/render/MeshMaterial.h"

#include <array>

namespace zolvane {

/// A block's top and bottom.
using TileMaterials = std::array<MeshMaterial, 2>;

/// How something looks on a free tile, and on one that cannot be taken.
template <typename T>
struct FreeOrLocked {
    T Regular;
    T Locked;

    const T& Get(bool locked) const { return locked ? Locked : Regular; }
};

using StateColors = FreeOrLocked<Color>;
using StateMaterials = FreeOrLocked<MeshMaterial>;

/// The colours that go with one theme of tile faces.
struct TilePalette {
    static const TilePalette& OfTheme(int faceId);

    StateColors faceColors;
    StateColors wisdomColors;
    StateColors outlineColors;

    StateMaterials tile;
    StateMaterials bottom;
    StateMaterials adventure;
    StateMaterials wisdomRare;
    StateMaterials wisdomRegular;
    StateMaterials daily;
    MeshMaterial wisdomBlueRare;
    MeshMaterial wisdomBlueRegular;
    MeshMaterial highlighted;
    /// The two halves of a blocker's blink.
    std::array<MeshMaterial, 2> blocking;
};

} // namespace zolvane
