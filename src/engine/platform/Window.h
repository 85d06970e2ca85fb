#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace zolvane {

/// A window with a current OpenGL ES 3 context. There can be only one at a time.
class Window {
public:
    enum class Kind {
        OnScreen,
        /// Real pixels, with no display needed.
        OffScreen,
    };

    /// Without a size it is as tall a portrait window as sits well on the display.
    /// Throws `StartupError` if there is no display or no usable GL.
    Window(const char* title, Kind kind, std::optional<Vec2Int> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2Int PixelSize() const;
    /// More than 1 on a high-density display, where the system measures windows and the mouse in larger points.
    Vec2 PixelsPerPoint() const;

    /// Shows what was drawn.
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace zolvane
