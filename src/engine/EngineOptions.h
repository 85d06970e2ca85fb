#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace zolvane {

enum class Display {
    /// Frames are laid out and batched, but there are no pixels. Needs no GL.
    None,
    /// Real pixels when asked for, with no display needed.
    OffScreen,
    /// A window, with sound.
    Window,
};

struct EngineOptions {
    Display display = Display::None;
    /// Without one, a window is fitted to the display; anything else is half the canvas.
    std::optional<Vec2Int> size;
    /// Without one, the preferences last only as long as the engine.
    std::filesystem::path dataDirectory;
    /// Where a virtual clock starts, in UTC. Without one, the engine runs on the device's clock.
    std::optional<DateTime> now;
    std::optional<std::uint32_t> randomSeed;
    LogOutput::Console console = LogOutput::Console::Stderr;
    bool verbose = false;
};

} // namespace zolvane
