#pragma once

#include "engine/ui/Toggle.h"

#include <string>

namespace zolvane {

/// On or off, with a knob that slides. It fits the slot of a list row.
Toggle& AddSwitch(Node& parent, std::string control, Vec2 position = {}, bool isOn = false);

} // namespace zolvane
