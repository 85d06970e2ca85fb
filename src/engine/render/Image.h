#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/SpriteGraphic.h"
#include "engine/render/Vertex.h"

namespace zolvane {

/// Draws a sprite in its node's rectangle: `node.Add<Image>(sprite, tint)`. With no sprite it is a solid colour.
class Image final : public SpriteGraphic {
public:
    enum class Fit {
        /// Nine-sliced if the sprite has a border.
        Stretch,
        /// As large as fits without distortion, placed by the node's pivot.
        KeepAspect,
        /// Fills the rectangle without distortion; what is left over is cut off, by the node's pivot.
        Cover,
        /// As tall as the rectangle without distortion and placed by the node's pivot. What is too wide is cut off; a
        /// wider rectangle is filled out with mirror images of it side by side, so that a background drawn for a
        /// phone need not be blown up across a wide window. Fill and gradient apply to each image.
        Mirrored,
    };

    /// Where `fillAmount` starts. The radial ones start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    using SpriteGraphic::SpriteGraphic;

    /// Gives the node the sprite's size.
    Image& SetNativeSize();

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

    Fit fit = Fit::Stretch;
    /// Enlarges the corners of a nine-sliced sprite. They shrink by themselves, undistorted, where they do not fit.
    float borderScale = 1;
    Fill fill = Fill::FromLeft;
    /// The share of it that is drawn.
    float fillAmount = 1;
    Gradient gradient;

private:
    struct Axis;

    Rect PictureRect(const Rect& rect) const;
    void BuildPicture(const Rect& picture, const Rect& shown, bool mirrored);
    void Slice(const Rect& picture, Axis& across, Axis& up) const;
    void Trim(const Rect& shown, Axis& across, Axis& up) const;
    Color ColorAt(Vec2 point, const Rect& shown) const;
    void BuildGrid(const Axis& across, const Axis& up, const Rect& shown, bool mirrored);
    void BuildSector(const Rect& picture, const Rect& shown);

    /// Kept between frames only to save allocating it.
    std::vector<Quad> _quads;
};

} // namespace zolvane
