#pragma once

#include "app/Options.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Services.h"
#include "engine/Engine.h"

namespace zolvane {

/// The whole game: the engine, and everything that is wired up on it. Destroying it and building another on the same
/// data directory is a restart.
class Game {
public:
    /// Throws `StartupError`.
    explicit Game(const Options& options);
    ~Game();

    // Each member may use those above it. The scenes are emptied before any of them is destroyed.
    Engine engine;
    Services services;
    Framework framework{engine, services};
    Interface interface { engine, services, framework };
    Gameplay gameplay{engine, framework, interface};
};

} // namespace zolvane
