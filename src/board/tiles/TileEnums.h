#pragma once

namespace zolvane {

// Saved boards hold these as numbers, so the values never change.

enum class TileType {
    Dot = 0,
    Bamboo = 1,
    Symbol = 2,
    Wind = 3,
    Dragon = 4,
    Flower = 5,
    Season = 6,
    WisdomChallenge = 7,
    DailyChallenge = 8,
    Firework = 9,
};

/// `Unknown` is a tile without effect.
enum class TileEffect { Unknown = -1, Frozen = 0, Memory = 1, Firework = 2, Target = 3, FloatingItem = 4 };

/// The stock holds what has been matched or collected.
enum class TileLocation { Unknown = 0, Board = 1, Stock = 2, Tank = 3 };

/// Why a tapped tile cannot be taken.
enum class TileFeedbackType { Unknown = -1, LockedSide = 0, LockedTop = 1 };

/// Tiles of these types have four faces, which all match each other.
constexpr bool IsSpecialType(TileType type) {
    return type == TileType::Flower || type == TileType::Season;
}

/// Tiles of these types are put on a board by a challenge.
constexpr bool IsFeatureType(TileType type) {
    return type == TileType::WisdomChallenge || type == TileType::DailyChallenge;
}

} // namespace zolvane
