#pragma once

union SDL_Event;

namespace zolvane {

class Application;
class Input;
class Window;

/// Turns the window's events into input and life-cycle signals: the mouse is one finger, the wheel a pinch, Escape the
/// back key, and minimising a pause.
class EventPump {
public:
    EventPump(const Window& window, Application& application, Input& input)
        : _window(window), _application(application), _input(input) {}

    /// Passes on all events so far.
    void Pump();
    /// Sleeps until there is one.
    void Wait() const;

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void FollowTextFocus() const;

    const Window& _window;
    Application& _application;
    Input& _input;
};

} // namespace zolvane
