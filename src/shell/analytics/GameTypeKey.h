#pragma once

#include "framework/config/GameType.h"

#include <string_view>

namespace zolvane {

/// As analytics events and ad placements spell it.
constexpr std::string_view KeyOf(GameType gameType) {
    switch (gameType) {
    case GameType::Progression:
        return "progression";
    case GameType::Daily:
        return "daily";
    case GameType::Adventure:
        return "adventure";
    default:
        return "unknown";
    }
}

} // namespace zolvane
