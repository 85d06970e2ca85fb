#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace zolvane {

/// The names that every screen, popup and overlay gives to its way forward and its way out.
inline constexpr const char* kNextControl = "next";
inline constexpr const char* kCloseControl = "close";

/// What the back key does on a screen that has no "close" control. It goes on the screen's node, and counts while
/// that screen takes taps and nothing covers it.
class BackKeyAction : public Component {
public:
    BackKeyAction(Node& node, std::function<void()> action) : Component(node), action(std::move(action)) {}

    const std::function<void()> action;
};

/// The back key does only what a finger could do: it presses the frontmost "close" control that a tap would reach.
/// So whatever shields a screen from taps shields it from the key too.
class BackKey : public Owner {
public:
    void Press();
};

} // namespace zolvane
