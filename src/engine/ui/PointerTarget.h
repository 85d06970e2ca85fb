#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <utility>

namespace zolvane {

/// A press, as its target is told of it.
struct Pointer {
    /// In window pixels from the top left.
    Vec2 position;
    Vec2 pressPosition;
    /// The position as the target's camera sees it.
    Vec2 world;
    /// It has at some time been too far from where it went down to count as holding still.
    bool isDragging = false;
};

/// Anything that a pointer can hit. The frontmost one under a pointer takes the press, and hides those behind it even
/// while it is not interactable. One finger presses it at a time.
class PointerTarget : public Component {
public:
    /// With a name it is a control, which tools and tests can find and tap.
    explicit PointerTarget(Node& node, std::string name = {}) : Component(node), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) {
        if (std::exchange(_isInteractable, interactable) != interactable)
            OnInteractableChanged.Invoke(interactable);
    }

    /// True for as long as a finger holds it.
    bool IsPressed() const { return _isPressed; }

    /// Interface rather than something in the world.
    virtual bool IsInterface() const = 0;
    /// The z at which the line of sight through that point of the world meets it, if it does.
    virtual std::optional<float> Intersect(Vec2 world) const = 0;
    /// An upright rectangle of the world that holds it.
    virtual Rect WorldBounds() const = 0;

    /// Whether it takes over a press of something below it in the tree. Asked on pressing and on each move.
    virtual bool Claims(const Pointer&) const { return false; }
    /// The wheel turned over it or over something below it in the tree. Returns whether it made use of that.
    virtual bool Scroll(float /*notches*/) { return false; }

    Signal<const Pointer&> OnPress;
    /// Each move of the pressing finger, however small.
    Signal<const Pointer&> OnDrag;
    /// The finger lifted, wherever it was. Each press ends with either this or `OnCancel`.
    Signal<const Pointer&> OnRelease;
    /// After `OnRelease`, if the finger lifted over it.
    Signal<> OnClick;
    /// The press was claimed by a scroll view, or the target went out of reach, or the application paused.
    Signal<> OnCancel;
    /// For whatever gives it a disabled look.
    Signal<bool> OnInteractableChanged;

private:
    friend class PointerRouter;

    std::string _name;
    bool _isInteractable = true;
    bool _isPressed = false;
};

} // namespace zolvane
