#pragma once

#include "engine/ui/Toggle.h"
#include "framework/look/Wording.h"

#include <string>
#include <vector>

namespace zolvane {

/// On or off, with a knob that slides. It fits the slot of a list row.
Toggle& AddSwitch(Node& parent, std::string control, Vec2 position = {}, bool isOn = false);

struct TabOptions {
    std::string control;
    Wording text;
};

/// A row of tabs that share the width. The first is on; a tab's `OnValueChanged` tells when it is chosen or left.
std::vector<Toggle*> AddTabs(Node& parent, Vec2 position, float width, const std::vector<TabOptions>& tabs);

} // namespace zolvane
