#pragma once

#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Palette.h"

#include <array>
#include <string_view>

// Like every `Add...` of the kit, these make a child node with its centre at `position`, in canvas units from the
// parent's centre, y up.

namespace zolvane {

/// From the atlas that all screens share.
Sprite CommonSprite(std::string_view name);

/// At the sprite's own size and pivot.
Image& AddPicture(Node& parent, const Sprite& sprite, Vec2 position = {});
/// Stretched to the size; a sprite with a border is nine-sliced.
Image& AddPicture(Node& parent, const Sprite& sprite, Vec2 position, Vec2 size);
/// As large as fits a square of that side.
Image& AddIcon(Node& parent, const Sprite& sprite, Vec2 position, float side);
/// A white shape of the shared atlas, such as "icon_sound", in a colour.
Image& AddGlyph(Node& parent, std::string_view name, Vec2 position, float side, Color color = palette::kCream);
/// Fills the parent and follows its size, reaching `overhang` beyond it: the margin that holds the sprite's shadow.
Image& AddBacking(Node& parent, const Sprite& sprite, float overhang = 0);

/// Drains a picture of its colours, for something locked or disabled. It replaces the tint.
void SetFaded(Image& image, bool faded);

/// The 1080 x 2340 part of the window that is always visible. Lay a screen out on this.
Node& AddStage(Node& parent);
/// Covers the parent, a window, with a picture drawn for the stage. A taller window enlarges it about its middle;
/// beside the stage a wider one shows mirror images of it in shade, which a light picture wants lighter.
Image& AddCoverBackground(Node& parent, const Sprite& sprite, Color shade = palette::kShadow);
/// Darkens what a window wider than a phone shows to each side of the stage, more the further out, so that the eye
/// stays on the stage and mirror images of its background stay quiet. `parent` covers the window; the shade is their
/// tint.
std::array<Image*, 2> AddSideShades(Node& parent, Color shade = palette::kShadow);
/// Fills the parent with a colour and swallows the taps meant for anything behind it.
Image& AddDimmer(Node& parent, Color color = palette::kDimmer);

} // namespace zolvane
