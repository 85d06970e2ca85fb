/*
 * Makes the image nodes that the rest of the kit is built from. The simpler helpers feed each
 * other: a glyph is a tinted icon, and an icon is a picture that keeps its aspect. Backings,
 * backgrounds and dimmers stretch with their parent instead of taking a size.
 */
#include "framework/look/Pictures.h"

#include "engine/scene/Screen.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace zolvane {

Sprite CommonSprite(std::string_view name) {
    return LoadSprite("ui/common", name);
}

// The position is set again after the pivot, so that the sprite's own pivot lands on it and not
// its centre.
Image& AddPicture(Node& parent, const Sprite& sprite, Vec2 position) {
    Image& image = AddPicture(parent, sprite, position, sprite.size);
    image.GetNode().SetPivot(sprite.pivot).SetAnchoredPosition(position);
    return image;
}

Image& AddPicture(Node& parent, const Sprite& sprite, Vec2 position, Vec2 size) {
    return parent.AddChild("Picture", position, size).Add<Image>(sprite);
}

Image& AddIcon(Node& parent, const Sprite& sprite, Vec2 position, float side) {
    Image& image = AddPicture(parent, sprite, position, Vec2(side));
    image.fit = Image::Fit::KeepAspect;
    return image;
}

Image& AddGlyph(Node& parent, std::string_view name, Vec2 position, float side, Color color) {
    Image& image = AddIcon(parent, CommonSprite(name), position, side);
    image.color = color;
    return image;
}

Image& AddBacking(Node& parent, const Sprite& sprite, float overhang) {
    // Negative insets push the edges outwards, past the parent.
    Node& node = parent.AddChild("Backing").Stretch(Insets::All(-overhang));
    // Keeps a layout on the parent from placing the backing as if it were content.
    node.Add<IgnoreLayout>();
    return node.Add<Image>(sprite);
}

// Unfading sets plain white, so a picture with a tint of its own needs that tint set again
// afterwards.
void SetFaded(Image& image, bool faded) {
    image.grayscale = faded;
    image.color = faded ? palette::kFaded : kWhite;
}

Node& AddStage(Node& parent) {
    return parent.AddChild("Stage", {}, {kCanvasWidth, kCanvasHeight});
}

Image& AddCoverBackground(Node& parent, const Sprite& sprite, Color shade) {
    Node& node = parent.AddChild("Background").Stretch();
    Image& image = node.Add<Image>(sprite);
    image.fit = Image::Fit::Mirrored;
    AddSideShades(node, shade);
    return image;
}

std::array<Image*, 2> AddSideShades(Node& parent, Color shade) {
    // Wide enough for any window; what lies beyond the window is never drawn.
    constexpr float kWidth = 4000;
    constexpr float kRamp = 500;
    constexpr float kRampAlpha = 0.65f;
    constexpr float kOuterAlpha = 0.85f;
    std::array<Image*, 2> shades{};
    for (std::size_t index = 0; index < shades.size(); ++index) {
        const bool left = index == 0;
        // Puts the inner edge of each strip on the edge of the stage: for a canvas 1080 wide the
        // centre is 2540 out, and 2540 - 2000 = 540.
        const float x = (left ? -1.0f : 1.0f) * (kCanvasWidth + kWidth) / 2;
        Node& node = parent.AddChild(left ? "LeftShade" : "RightShade", {x, 0}, {kWidth, 0}, {{0.5f, 0}, {0.5f, 1}});
        node.Add<IgnoreLayout>();
        // Written for the right side, clear at the stage and darker outwards. The stops are white,
        // so the colour comes from the image's tint.
        std::vector<Gradient::Stop> stops{{0, kWhite.WithAlpha(0)},
                                          {kRamp / kWidth, kWhite.WithAlpha(kRampAlpha)},
                                          {1, kWhite.WithAlpha(kOuterAlpha)}};
        // The left side is the mirror image. Flipping the positions alone would leave them
        // descending, so the order is reversed too: 0, 0.125, 1 becomes 0, 0.875, 1.
        if (left) {
            std::ranges::reverse(stops);
            for (Gradient::Stop& stop : stops)
                stop.position = 1 - stop.position;
        }
        shades[index] = &node.Add<Image>(Sprite(), shade);
        shades[index]->gradient = {std::move(stops), Gradient::Direction::LeftToRight};
    }
    return shades;
}

Image& AddDimmer(Node& parent, Color color) {
    Node& node = parent.AddChild("Dimmer").Stretch();
    node.Add<HitArea>();
    return node.Add<Image>(Sprite(), color);
}

} // namespace zolvane
