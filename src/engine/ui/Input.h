#pragma once

#include "engine/core/Ambient.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TouchTracker.h"
#include "engine/ui/WheelPinch.h"

#include <functional>
#include <string_view>

namespace zolvane {

class TextInput;

/// The keys that edit a text field.
enum class EditKey { Backspace, Enter };

/// Takes the window's fingers, wheel and typing, and brings them to whatever they are meant for. Positions are window
/// pixels from the top left.
class Input : public Ambient<Input> {
public:
    /// Gives the scenes on screen, back to front.
    using SceneList = std::function<std::vector<Scene*>()>;

    explicit Input(SceneList scenes) : _scenes(std::move(scenes)) {}

    // For the window. Fingers act in the coming frames, one step a frame; the rest acts at once.

    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position) { _touches.Post({finger, TouchPhase::Moved, position}); }
    void TouchUp(int finger, Vec2 position) { _touches.Post({finger, TouchPhase::Ended, position}); }
    /// Positive away from the user. It scrolls a scroll view under the pointer, and is a pinch anywhere else.
    void Wheel(Vec2 position, float notches);
    /// Both return whether a field has the focus.
    bool TypeText(std::string_view text);
    bool PressKey(EditKey key);
    /// Ends every press without a click, as when the application pauses.
    void CancelTouches();
    /// Once a frame, before the scenes update.
    void Update();

    // For the game

    /// Oldest first. A finger is still listed in the frame in which it lifts.
    const std::vector<Touch>& Touches() const { return _touches.Touches(); }
    bool IsMultiTouchEnabled() const { return _touches.multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _touches.multiTouch = enabled; }

    /// Whether the frontmost target there is part of the interface.
    bool IsOverInterface(Vec2 position) const;
    /// Front to back.
    std::vector<PointerTarget*> TargetsAt(Vec2 position) const;

    std::vector<Scene*> Scenes() const { return _scenes(); }

    /// The field that typing goes to, if any. A field loses the focus when a finger lands on something else.
    TextInput* FocusedField() const;
    void SetFocus(TextInput* field);

private:
    SceneList _scenes;
    TouchTracker _touches;
    WheelPinch _pinch{_touches};
    PointerRouter _router;
    WeakRef<TextInput> _focus;
};

} // namespace zolvane
