/*
 * Empties SDL's event queue and passes each event on to the application or the input. Pump first
 * matches text input to the focused field, then Handle sorts the events by kind. The mouse and
 * touches both become numbered fingers at pixel positions, while system and window events become
 * pause, focus and quit calls. Several events may report the same change, which does no harm
 * because SetPaused and SetFocus ignore a state they already have.
 */
#include "engine/platform/EventPump.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/ui/Input.h"

#include <SDL.h>

namespace zolvane {

namespace {
constexpr Logger kLog{"Input"};
constexpr int kMouseFinger = 0;
// Touches start after the mouse's number, so the two never share a finger.
constexpr int kFirstTouchFinger = 1;
/// The system's ids are 64 bits wide, but those of fingers that are down together differ in the low ones.
constexpr SDL_FingerID kFingerIdMask = 0xffff;
/// A signal to quit is noticed no later than this.
constexpr int kLongestWaitMilliseconds = 500;
} // namespace

void EventPump::Pump() {
    // Done once, ahead of the events, so a field that gains focus during them gets text input from
    // the next pump.
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);)
        kLog.Guard([&] { Handle(event); });
}

void EventPump::Wait() const {
    // Given no event to fill, SDL leaves the one that woke it in the queue for the next Pump.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return _application.Quit();
    // Of SDL's paired events, this is the earlier one on the way out, and the one below is the
    // later one on the way back, so the pause covers the whole change.
    case SDL_APP_WILLENTERBACKGROUND:
        return _application.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
        return _application.SetPaused(false);
    case SDL_WINDOWEVENT:
        return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event);
    case SDL_KEYDOWN:
        return HandleKey(event);
    case SDL_TEXTINPUT:
        _input.TypeText(event.text.text);
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return _application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return _application.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Some desktops give no other sign that a minimised window is back.
        _application.SetPaused(false);
        return _application.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return _application.SetFocus(false);
    }
}

void EventPump::HandleMouse(const SDL_Event& event) {
    // SDL gives mouse positions in window points: at two pixels a point, (100, 50) becomes (200,
    // 100).
    const auto pixel = [&](int x, int y) { return Vec2(x, y) * _window.PixelsPerPoint(); };
    if (event.type == SDL_MOUSEWHEEL) {
        // Scrolling purely sideways leaves this at zero and is no pinch.
        if (event.wheel.preciseY != 0)
            _input.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Motion without the left button is mere hovering, and no finger is down to move.
        if (event.motion.state & SDL_BUTTON_LMASK)
            _input.TouchMove(kMouseFinger, pixel(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 at = pixel(event.button.x, event.button.y);
        const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        kLog.Debug("Mouse {} at {}, {}", pressed ? "down" : "up", at.x, at.y);
        pressed ? _input.TouchDown(kMouseFinger, at) : _input.TouchUp(kMouseFinger, at);
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers are not places on the screen; it acts through the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    // The id keeps its low 16 bits and is shifted past the mouse: 0x10005 becomes 5, then finger
    // 6.
    const int finger = kFirstTouchFinger + static_cast<int>(touch.fingerId & kFingerIdMask);
    // Touch positions are fractions of the window: (0.5, 0.25) in 1000x800 pixels is (500, 200).
    const Vec2 at = Vec2(touch.x, touch.y) * Vec2(_window.PixelSize());
    if (event.type == SDL_FINGERDOWN)
        _input.TouchDown(finger, at);
    else if (event.type == SDL_FINGERMOTION)
        _input.TouchMove(finger, at);
    else
        _input.TouchUp(finger, at);
}

void EventPump::HandleKey(const SDL_Event& event) {
    switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Holding the key down goes back once, whereas a held backspace below keeps deleting.
        if (!event.key.repeat)
            _application.OnBackKey.Invoke();
        break;
    case SDLK_BACKSPACE:
        _input.PressKey(EditKey::Backspace);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        _input.PressKey(EditKey::Enter);
        break;
    }
}

/// Text input brings up an on-screen keyboard or an input method, so it is on only while a field wants it.
void EventPump::FollowTextFocus() const {
    const bool wanted = _input.FocusedField() != nullptr;
    // Comparing with SDL's own state means that it is called only when something has to change.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace zolvane
