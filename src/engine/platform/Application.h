#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <string>

namespace zolvane {

/// The application's life cycle, and what it knows of the device. Needs no window.
class Application {
public:
    Application();

    /// "1.0.0"
    static std::string Version();

    /// Asks to quit. The frame under way finishes first, then `OnQuit` is raised.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    bool IsPaused() const { return _paused; }
    bool HasFocus() const { return _focused; }

    /// Each raises its signal if the state changes.
    void SetPaused(bool paused);
    void SetFocus(bool focused);

    /// Whether the device is connected to any network, which need not reach the internet.
    bool IsNetworkReachable() const;

    /// The device's language with its region, if it has one: "pt-BR", "de". "en" when it names none.
    std::string Culture;
    /// The window's edges, in pixels, that a notch or a system bar may cover. None on a desktop.
    Insets SafeAreaInsets;

    /// No frames run between a pause and its resume.
    Signal<> OnPause;
    Signal<> OnResume;
    /// Now and then while it is paused, for what goes by the wall clock.
    Signal<> OnPausedTick;
    Signal<bool> OnFocusChanged;
    /// The last chance to save. The whole game still exists.
    Signal<> OnQuit;
    Signal<> OnBackKey;

private:
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};

} // namespace zolvane
