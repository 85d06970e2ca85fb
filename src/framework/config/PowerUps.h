#pragma once

#include <array>
#include <string_view>

namespace zolvane {

/// The numbers index a board's count of uses.
enum class PowerUps { Shuffle, Hint, Undo, Bomb, Extra_Slot };

inline constexpr std::array kPowerUps{PowerUps::Shuffle, PowerUps::Hint, PowerUps::Undo, PowerUps::Bomb,
                                      PowerUps::Extra_Slot};

/// Its name in lower case, which is also the key of its item.
constexpr std::string_view KeyOf(PowerUps powerUp) {
    constexpr std::array<std::string_view, kPowerUps.size()> kKeys{"shuffle", "hint", "undo", "bomb", "extra_slot"};
    return kKeys[static_cast<int>(powerUp)];
}

} // namespace zolvane
