#include "framework/look/Pictures.h"

#include "engine/scene/Screen.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Layout.h"

namespace zolvane {

Sprite CommonSprite(std::string_view name) {
    return LoadSprite("ui/common", name);
}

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
    Node& node = parent.AddChild("Backing").Stretch(Insets::All(-overhang));
    node.Add<IgnoreLayout>();
    return node.Add<Image>(sprite);
}

void SetFaded(Image& image, bool faded) {
    image.grayscale = faded;
    image.color = faded ? palette::kFaded : kWhite;
}

Node& AddStage(Node& parent) {
    return parent.AddChild("Stage", {}, {kCanvasWidth, kCanvasHeight});
}

Image& AddCoverBackground(Node& parent, const Sprite& sprite, Vec2 focus) {
    Image& image = parent.AddChild("Background").SetPivot(focus).Stretch().Add<Image>(sprite);
    image.fit = Image::Fit::Cover;
    return image;
}

Image& AddDimmer(Node& parent, Color color) {
    Node& node = parent.AddChild("Dimmer").Stretch();
    node.Add<HitArea>();
    return node.Add<Image>(Sprite(), color);
}

} // namespace zolvane
