#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace zolvane {

enum class GenericButtonColor { None, Green, Blue, Red };

struct GenericPopupButton {
    /// A localization key.
    std::string text;
    std::function<void()> action;
    GenericButtonColor color = GenericButtonColor::None;
};

/// Asks for the generic popup: the keys of its title and text, and its buttons.
using PopupEvent = Signal<const std::string&, const std::string&, const std::vector<GenericPopupButton>&>;

} // namespace zolvane
