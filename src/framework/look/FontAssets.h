#pragma once

#include <string>
#include <string_view>

/// The tags that put a picture into a line of text.
namespace zolvane::FontAssets {

inline std::string SpriteName(std::string_view name) {
    return "<sprite name=\"" + std::string(name) + "\">";
}

inline constexpr const char* kAdSprite = "ad";
/// Marks what a rewarded ad pays for.
inline const std::string Ad = SpriteName(kAdSprite);

} // namespace zolvane::FontAssets
