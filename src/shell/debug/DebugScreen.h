#pragma once

#include "engine/core/Math.h"
#include "framework/variables/Variables.h"

#include <string>

namespace zolvane {

class Node;
class PillButton;
class ScrollView;
class Toggle;
class UIState;

/// The debug screen: a scrolling column of tools, each under its heading.
struct DebugScreen {
    static constexpr float kWidth = 960;

    /// A heading and room of that height below it, centred, for a tool's widgets.
    Node& AddSection(const std::string& title, float height) const;

    ScrollView& list;
};

/// A button with a plain caption, in the debug screen's size.
PillButton& AddDebugButton(Node& parent, std::string control, Vec2 position, const std::string& caption);
/// A switch that shows and writes the variable, with its caption on the left.
Toggle& AddDebugSwitch(Node& parent, std::string control, Vec2 position, const std::string& caption,
                       BoolVariable& variable);
/// The same for what is no variable: it starts off.
Toggle& AddDebugSwitch(Node& parent, std::string control, Vec2 position, const std::string& caption);

/// Its way out goes back, or home when there is nowhere to go back to.
DebugScreen AddDebugScreen(Node& canvas, UIState& state, UIState& homeState);

} // namespace zolvane
