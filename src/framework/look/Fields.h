#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/TextInput.h"
#include "framework/look/Wording.h"

#include <string>

namespace zolvane {

inline constexpr float kFieldHeight = 96;

/// One line to type in. The placeholder shows while it is empty.
TextInput& AddTextField(Node& parent, std::string control, Vec2 position, float width, Wording placeholder = {});
/// Room for a longer text, which wraps and shrinks to fit. Typing adds to what it holds.
TextInput& AddTextArea(Node& parent, std::string control, Vec2 position, Vec2 size, Wording placeholder = {});
/// Fill it with `SetOptions`.
Dropdown& AddDropdown(Node& parent, std::string control, Vec2 position, float width);

} // namespace zolvane
