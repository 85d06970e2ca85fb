/*
 * Queues finger events until `Update`, but handles the wheel and typing as they come. `Update`
 * starts the tracker's frame, steps the pinch and then routes the touches one by one, each against
 * its own `HitMap`. The focus is a weak reference, checked against a new map whenever typing needs
 * it.
 */
#include "engine/ui/Input.h"

#include "engine/core/Log.h"
#include "engine/ui/TextInput.h"

#include <utility>

namespace zolvane {

void Input::TouchDown(int finger, Vec2 position) {
    _pinch.End();
    _touches.Post({finger, TouchPhase::Began, position});
}

void Input::Wheel(Vec2 position, float notches) {
    const HitMap map(_scenes());
    if (const HitMap::Entry* front = map.FrontAt(position)) {
        // The front target is asked first, then those above it, nearest first, until one uses the
        // wheel. If none does, the turn becomes a pinch.
        if (front->TakesPresses() && front->target->Scroll(notches))
            return;
        for (const HitMap::Entry* above : map.Above(*front))
            if (above->target->Scroll(notches))
                return;
    }
    _pinch.Turn(position, notches);
}

bool Input::TypeText(std::string_view text) {
    TextInput* field = FocusedField();
    if (field)
        kCoreLog.Guard([&] { field->Type(text); });
    return field != nullptr;
}

bool Input::PressKey(EditKey key) {
    TextInput* field = FocusedField();
    if (field)
        kCoreLog.Guard([&] { key == EditKey::Enter ? field->Submit() : field->EraseLast(); });
    return field != nullptr;
}

void Input::CancelTouches() {
    _pinch.End();
    _touches.CancelAll();
    // Targets hear of this at once, not in the next `Update`.
    _router.CancelAll();
}

void Input::Update() {
    _touches.BeginFrame();
    _pinch.Step();
    for (const Touch& touch : Touches()) {
        // Fingers that belong to the wheel's pinch are listed in `Touches` but not routed, so they
        // press nothing and leave the focus alone.
        if (WheelPinch::OwnsFinger(touch.finger))
            continue;
        // Afresh for each finger, because the one before may have opened or closed a screen.
        const HitMap map(_scenes());
        // Comes before routing, so that the old field has lost the focus by the time the new
        // target hears of its press.
        if (_focus && touch.phase == TouchPhase::Began && map.PressedAt(touch.position) != map.Find(_focus.Get()))
            SetFocus(nullptr);
        _router.Route(touch, map);
    }
}

bool Input::IsOverInterface(Vec2 position) const {
    const auto targets = TargetsAt(position);
    return !targets.empty() && targets.front()->IsInterface();
}

std::vector<PointerTarget*> Input::TargetsAt(Vec2 position) const {
    const HitMap map(_scenes());
    std::vector<PointerTarget*> targets;
    for (const HitMap::Entry* entry : map.AllAt(position))
        targets.push_back(entry->target);
    return targets;
}

TextInput* Input::FocusedField() const {
    if (!_focus)
        return nullptr;
    const HitMap map(_scenes());
    const HitMap::Entry* entry = map.Find(_focus.Get());
    // A field that cannot be pressed for now, as when its scene is held, gets no typing but keeps
    // its place in `_focus`, and gets typing again once it is back in reach.
    return entry && entry->TakesPresses() ? _focus.Get() : nullptr;
}

void Input::SetFocus(TextInput* field) {
    // Changed before either field is told, so that code run by `SetFocused` already finds the new
    // focus.
    const WeakRef<TextInput> previous = std::exchange(_focus, field);
    if (previous.Get() == field)
        return;
    if (previous)
        kCoreLog.Guard([&] { previous->SetFocused(false); });
    if (field)
        field->SetFocused(true);
}

} // namespace zolvane
