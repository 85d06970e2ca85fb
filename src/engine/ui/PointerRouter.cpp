/*
 * Turns the phases of each finger into events for the one target that holds its press. `Begin`
 * picks that target, and `Route` then looks it up in a new map for each touch and moves, releases
 * or cancels the press. `wasTold` marks a target that has heard `OnPress`; without it a press
 * raises no further events. Pressed flags change before listeners run, so that they see the new
 * state.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace zolvane {
namespace {

constexpr Logger kLog{"Input"};

/// A listener that throws must not leave a finger stuck down.
template <typename Event, typename... Args>
void Raise(const Event& event, const Args&... args) {
    kLog.Guard([&] { event.Invoke(args...); });
}

} // namespace

void PointerRouter::Route(const Touch& touch, const HitMap& map) {
    if (touch.phase == TouchPhase::Began)
        return Begin(touch, map);

    // Out of the list while listeners run, since they may cancel all presses.
    auto held = _presses.extract(touch.finger);
    if (!held)
        return;
    Press& press = held.mapped();
    const HitMap::Entry* entry = map.Find(press.target.Get());
    // The press is not put back, so this finger does nothing more until it lands again.
    if (!entry || touch.phase == TouchPhase::Cancelled)
        return Cancel(press);
    // The target hears of the cancel, but the press itself goes on, since a scroll view above may
    // still claim the finger in `Move`.
    if (!entry->TakesPresses())
        Cancel(press);

    // A finger that lifts somewhere new is moved there first, so the release and the click test
    // use its last position.
    if (touch.position != press.pointer.position)
        Move(press, touch.position, map);
    if (touch.phase == TouchPhase::Ended)
        Release(press, map);
    else
        _presses.insert(std::move(held));
}

void PointerRouter::CancelAll() {
    // The list is emptied before any listener runs, so one that cancels all presses again finds
    // nothing left to cancel.
    for (auto& [finger, press] : std::exchange(_presses, {}))
        Cancel(press);
}

void PointerRouter::Begin(const Touch& touch, const HitMap& map) {
    const HitMap::Entry* front = map.FrontAt(touch.position);
    if (!front)
        return;
    Press press{.pointer = {touch.position, touch.position}};
    Tell(press, map.HolderOf(*front, press.pointer));
    // Kept even if the target was not told, because it still ties the finger to a place in the
    // tree from which it can be claimed.
    _presses[touch.finger] = press;
}

void PointerRouter::Move(Press& press, Vec2 position, const HitMap& map) {
    const HitMap::Entry* entry = map.Find(press.target.Get());
    if (!entry)
        return;
    Pointer& pointer = press.pointer;
    const float pixelsPerUnit = entry->target->GetNode().GetScene().GetScreen().PixelsPerCanvasUnit();
    // Once set it stays set, even if the finger comes back. At 2 pixels a canvas unit the
    // threshold is 24 * 2 = 48 pixels.
    pointer.isDragging |= glm::distance(position, pointer.pressPosition) >= kDragThreshold * pixelsPerUnit;

    const Vec2 previous = std::exchange(pointer.position, position);
    if (const HitMap::Entry& holder = map.HolderOf(*entry, pointer); &holder != entry) {
        // The new holder is pressed where the finger was, so that this move counts too.
        Cancel(press);
        pointer.position = previous;
        Tell(press, holder);
        pointer.position = position;
        entry = &holder;
    }
    pointer.world = entry->ToWorld(position);
    if (press.wasTold)
        Raise(entry->target->OnDrag, pointer);
}

void PointerRouter::Release(Press& press, const HitMap& map) {
    if (!press.wasTold)
        return;
    PointerTarget& target = *press.target.Get();
    const HitMap::Entry* front = map.FrontAt(press.pointer.position);
    target._isPressed = false;
    Raise(target.OnRelease, press.pointer);
    // Asked after `OnRelease`, whose listeners may have closed the target. A press that a scroll
    // view took over from a button clicks neither if it lifts over that button, since the front
    // target is not the holder.
    if (front && front->target == &target && target.IsLive())
        Raise(target.OnClick);
}

void PointerRouter::Tell(Press& press, const HitMap::Entry& entry) {
    press.target = entry.target;
    press.pointer.world = entry.ToWorld(press.pointer.position);
    // The flag is touched only if the target takes presses. A second finger finds it already set
    // and is not told, so when that finger lifts, the first one's press stays as it is.
    press.wasTold = entry.TakesPresses() && !std::exchange(entry.target->_isPressed, true);
    if (press.wasTold)
        Raise(entry.target->OnPress, press.pointer);
}

void PointerRouter::Cancel(Press& press) {
    // Cleared first, so that a press cancelled in `Route` and again in `Move` raises `OnCancel`
    // once.
    if (!std::exchange(press.wasTold, false) || !press.target)
        return;
    press.target->_isPressed = false;
    Raise(press.target->OnCancel);
}

} // namespace zolvane
