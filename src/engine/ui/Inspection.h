#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// What is on screen, for tools and tests. Scenes are given back to front, as `Input::Scenes` lists them.

namespace zolvane {

class PointerTarget;
class Scene;

struct ReachableControl {
    std::string name;
    /// A whole window pixel at which a tap presses it.
    Vec2 position;
};

struct VisibleText {
    /// Without its tags.
    std::string text;
    bool clipped = false;
};

/// Each named control that a tap would press now.
std::vector<ReachableControl> ListControls(const std::vector<Scene*>& scenes);
/// The same for one target, named or not.
std::optional<Vec2> FindTapPoint(const std::vector<Scene*>& scenes, const PointerTarget& target);
/// Each text that is drawn within the window, though perhaps behind something else.
std::vector<VisibleText> ListTexts(const std::vector<Scene*>& scenes);

} // namespace zolvane
