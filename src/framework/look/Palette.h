#pragma once

#include "engine/core/Color.h"

/// The game's colours. There is no neutral grey and no black: shade is dark teal.
namespace zolvane::palette {

/// Text on paper, its quieter form, and glyphs on paper.
inline constexpr Color kInk = Color::Hex(0x17504f);
inline constexpr Color kSoftInk = Color::Hex(0x6b6450);
inline constexpr Color kJadeInk = Color::Hex(0x17705f);
/// Text and glyphs on anything dark.
inline constexpr Color kCream = Color::Hex(0xfff8e6);

inline constexpr Color kJade = Color::Hex(0x22a078);
inline constexpr Color kDeepJade = Color::Hex(0x0d4346);
inline constexpr Color kWater = Color::Hex(0x217470);
inline constexpr Color kNight = Color::Hex(0x082a33);
inline constexpr Color kGold = Color::Hex(0xf0c869);
inline constexpr Color kPaleGold = Color::Hex(0xfff3c4);
inline constexpr Color kHalo = Color::Hex(0xffd45e);
inline constexpr Color kAmber = Color::Hex(0xf6bb4a);
inline constexpr Color kVermilion = Color::Hex(0xd9432f);
inline constexpr Color kBlossom = Color::Hex(0xf57f9c);

/// Outlines of light text, by what it stands on.
inline constexpr Color kShadow = Color::Hex(0x06262b);
inline constexpr Color kJadeShade = Color::Hex(0x0c624e);
inline constexpr Color kAmberShade = Color::Hex(0x8f5212);
inline constexpr Color kVermilionShade = Color::Hex(0x8a1f1a);
inline constexpr Color kDisabledShade = Color::Hex(0x56706a);

/// Keeps a picture that has lost its colours from turning a neutral grey.
inline constexpr Color kFaded = Color::Hex(0xb0f2e2);
/// Laid over the screen behind a popup.
inline constexpr Color kDimmer = Color::Hex(0x04191f, 0.7f);

} // namespace zolvane::palette
