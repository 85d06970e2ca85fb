#pragma once

#include "gameplay/tiles/TileAnimationsHandler.h"

namespace zolvane {

struct Framework;
struct Gameplay;
struct Interface;
struct Themes;

/// Gives the board its tile views, their overlays and their animations.
struct TileViews {
    TileViews(Framework& framework, Interface& interface, Gameplay& gameplay, Themes& themes);

    TileAnimationsHandler animations;
};

} // namespace zolvane
