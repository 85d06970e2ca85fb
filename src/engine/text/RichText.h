#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// One character of a text, with what its tags say about it.
struct RichCharacter {
    char32_t code = 0;
    /// Takes the place of the style's colour.
    std::optional<Color> color;
    /// The name of the inline sprite that it stands for, if it does.
    std::string sprite;
};

using RichText = std::vector<RichCharacter>;

/// Knows `<color=#rrggbb>` or `<color=#rrggbbaa>` up to `</color>`, `<sprite name="x">` and `<br>`. Anything else
/// between angle brackets is ordinary text.
RichText ParseRichText(std::string_view text);
RichText ParsePlainText(std::string_view text);

/// The characters alone; a sprite is written as its name in square brackets.
std::string WithoutTags(const RichText& text);

} // namespace zolvane
