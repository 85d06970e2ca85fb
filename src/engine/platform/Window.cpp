/*
 * Opens an SDL window with an OpenGL ES 3 context, on the display or off screen, and measures it
 * in pixels. Construction runs in a fixed order: the video system starts, the GL attributes are
 * set, then the window is made and the context in it. A `StartupError` reports a failure to start
 * video or to get a window or context. Members are destroyed in reverse order, so the context goes
 * before its window, and SDL quits last.
 */
#include "engine/platform/Window.h"

#include "engine/core/StartupError.h"
#include "engine/scene/Screen.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

namespace zolvane {

namespace {
constexpr const char* kOffScreenDriver = "offscreen";
constexpr int kDepthBits = 16;
/// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.92f;
constexpr Vec2Int kSmallestSize{180, 320};

// Scales the usual size by one factor, so its proportions hold up to rounding: a usable height of
// 1000 gives a window 920 high.
Vec2Int SizeFittingDisplay() {
    const Vec2 usual = Screen{}.pixels;
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return usual;
    return glm::round(usual * (static_cast<float>(display.h) * kShareOfDisplayHeight / usual.y));
}

// SDL applies these attributes to windows and contexts made afterwards, so this must run before
// `SDL_CreateWindow`.
void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
}
} // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::OffScreen) {
        // Override priority wins over a driver named in the environment, to which a plain hint
        // would yield.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
        // Nobody reads an off-screen window's events, so Ctrl+C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("Cannot open a window: {}", SDL_GetError()));

    // With no display SDL falls back to drawing off screen, where the game would run unseen and without end.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == kOffScreenDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw StartupError("Cannot open a window: there is no display");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const char* title, Kind kind, std::optional<Vec2Int> size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    RequestGles3();
    const Vec2Int points = size ? *size : SizeFittingDisplay();
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window no context is tried, so this one check covers both failures.
    if (!_context)
        throw StartupError(fmt::format("OpenGL ES 3 is needed, and is not available: {}", SDL_GetError()));

    // The minimum never exceeds the size asked for: a window of 100 by 400 gets a minimum of 100
    // by 320.
    const Vec2Int smallest = glm::min(points, kSmallestSize);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
    // Where the driver cannot wait for the display, the frame pacer alone keeps the rate.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}

Vec2 Window::PixelsPerPoint() const {
    Vec2Int points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace zolvane
