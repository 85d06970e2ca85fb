/*
 * Turns the node's rectangle into tinted quads and hands them to the queue in one call. `Draw`
 * places the picture, then either fans a partial radial fill out from the centre or builds a grid.
 * For the grid, each axis gets its nine-slice cuts, then cuts at the gradient's stops, and then
 * loses what the fill or the rectangle hides. A cut holds a position together with its share of
 * the sprite, so trimming does not shift the texture.
 */
#include "engine/render/Image.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

#include <numbers>

namespace zolvane {

/// The lines along which the picture is cut in one direction, in rising order.
struct Image::Axis {
    static constexpr std::size_t kMaxCuts = 20;

    struct Cut {
        float position;
        /// Of the sprite's width or height.
        float share;
    };

    void Append(float position, float share) { cuts[count++] = {position, share}; }

    /// Cuts it once more without changing the picture, and gives the new cut's index.
    std::size_t Split(float position) {
        // Expects at least two cuts and a free place in the array. Cuts at 0 and 100 with shares 0
        // and 1, split at 25, gain one with share 0.25 between them.
        std::size_t next = 1;
        while (next + 1 < count && cuts[next].position < position)
            ++next;
        const Cut before = cuts[next - 1];
        const Cut after = cuts[next];
        const float along = InverseLerp(before.position, after.position, position);
        std::copy_backward(cuts.begin() + next, cuts.begin() + count, cuts.begin() + count + 1);
        cuts[next] = {Lerp(before.position, after.position, along), Lerp(before.share, after.share, along)};
        ++count;
        return next;
    }

    void Keep(float from, float to) {
        if (to < cuts[count - 1].position)
            count = Split(to) + 1;
        if (from > cuts[0].position) {
            const std::size_t first = Split(from);
            std::copy(cuts.begin() + first, cuts.begin() + count, cuts.begin());
            count -= first;
        }
    }

    std::array<Cut, kMaxCuts> cuts;
    std::size_t count = 0;
};

Image& Image::SetNativeSize() {
    if (sprite)
        GetNode().SetSize(sprite.size);
    return *this;
}

void Image::Draw(DrawQueue& queue, const Inherited& inherited) {
    const Rect rect = GetNode().LocalRect();
    if (color.a * inherited.alpha <= 0 || fillAmount <= 0 || rect.IsEmpty())
        return;

    const Rect picture = PictureRect(rect);
    const Rect shown = picture.Intersection(rect);
    _quads.clear();
    // A full radial fill takes the ordinary path below, with nine-slicing and mirror images; a
    // partial one draws a single picture without them.
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        BuildSector(picture, shown);
    } else if (fit == Fit::Mirrored && sprite) {
        // Every other copy is flipped, so that each meets its neighbour along a seam that matches.
        const float width = picture.Size().x;
        // For a rectangle from 0 to 250 and a picture from 75 to 175 this gives copies -1, 0 and
        // 1, the outer two cut off at the rectangle's sides.
        const auto first = static_cast<int>(std::floor((rect.min.x - picture.min.x) / width));
        const auto last = static_cast<int>(std::ceil((rect.max.x - picture.min.x) / width));
        for (int copy = first; copy < last; ++copy) {
            const Rect placed{picture.min + Vec2(width * static_cast<float>(copy), 0),
                              picture.max + Vec2(width * static_cast<float>(copy), 0)};
            // Odd copies to the left have a remainder of -1, hence the test against 0.
            BuildPicture(placed, placed.Intersection(rect), copy % 2 != 0);
        }
    } else {
        BuildPicture(picture, shown, false);
    }
    queue.AddQuads(inherited, GetNode().WorldMatrix(), MaterialWithin(fit == Fit::Mirrored ? rect : shown), _quads);
}

void Image::BuildPicture(const Rect& picture, const Rect& shown, bool mirrored) {
    Axis across;
    Axis up;
    // `Slice` must come first, because `Split` and `Keep` read the end cuts that it lays down.
    Slice(picture, across, up);
    Trim(shown, across, up);
    BuildGrid(across, up, shown, mirrored);
}

Rect Image::PictureRect(const Rect& rect) const {
    if (fit == Fit::Stretch || !sprite)
        return rect;
    // For a 50 by 50 sprite in a 200 by 100 rectangle the scales are 4 and 2: `Cover` takes 4, the
    // other fits 2.
    const Vec2 scales = rect.Size() / sprite.size;
    float scale = std::min(scales.x, scales.y);
    if (fit == Fit::Cover)
        scale = std::max(scales.x, scales.y);
    else if (fit == Fit::Mirrored)
        scale = scales.y;
    const Vec2 size = sprite.size * scale;
    // Under `Cover` the difference can be negative: (100 - 200) * 0.5 starts the picture 50 below
    // the rectangle.
    const Vec2 min = rect.min + (rect.Size() - size) * GetNode().Pivot();
    return {min, min + size};
}

void Image::Slice(const Rect& picture, Axis& across, Axis& up) const {
    const Insets border = fit == Fit::Stretch ? sprite.border : Insets();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);

    // Both axes share the smallest scale, which keeps the corners undistorted. With a
    // `borderScale` of 1, borders of 30 and 30 across a width of 40 give 2/3, so each becomes 20
    // wide.
    float scale = borderScale;
    for (int i = 0; i < 2; ++i)
        if (low[i] + high[i] > 0)
            scale = std::min(scale, picture.Size()[i] / (low[i] + high[i]));

    for (int i = 0; i < 2; ++i) {
        Axis& axis = i == 0 ? across : up;
        axis.Append(picture.min[i], 0);
        if (low[i] > 0)
            axis.Append(picture.min[i] + low[i] * scale, low[i] / sprite.size[i]);
        if (high[i] > 0)
            axis.Append(picture.max[i] - high[i] * scale, 1 - high[i] / sprite.size[i]);
        axis.Append(picture.max[i], 1);
    }
}

void Image::Trim(const Rect& shown, Axis& across, Axis& up) const {
    const bool vertical = gradient.direction == Gradient::Direction::TopToBottom;
    Axis& along = vertical ? up : across;
    // Vertex colours blend linearly, so each stop needs a cut. `Keep` needs room for one more.
    for (const Gradient::Stop& stop : gradient.stops)
        if (along.count + 2 < Axis::kMaxCuts)
            along.Split(shown.At({stop.position, 1 - stop.position})[vertical ? 1 : 0]);

    // Fill and gradient are both measured on `shown`, so a bar filled to 0.3 reveals part of the
    // gradient instead of squeezing all of it in.
    const float amount = Clamp01(fillAmount);
    const Vec2 min = shown.At({fill == Fill::FromRight ? 1 - amount : 0, fill == Fill::FromTop ? 1 - amount : 0});
    const Vec2 max = shown.At({fill == Fill::FromLeft ? amount : 1, fill == Fill::FromBottom ? amount : 1});
    across.Keep(min.x, max.x);
    up.Keep(min.y, max.y);
}

Color Image::ColorAt(Vec2 point, const Rect& shown) const {
    if (gradient.stops.empty())
        return color;
    const Vec2 share = (point - shown.min) / shown.Size();
    return color * gradient.At(gradient.direction == Gradient::Direction::TopToBottom ? 1 - share.y : share.x);
}

void Image::BuildGrid(const Axis& across, const Axis& up, const Rect& shown, bool mirrored) {
    for (std::size_t row = 1; row < up.count; ++row) {
        for (std::size_t column = 1; column < across.count; ++column) {
            const Axis::Cut left = across.cuts[column - 1], right = across.cuts[column];
            const Axis::Cut bottom = up.cuts[row - 1], top = up.cuts[row];
            const Rect cell{{left.position, bottom.position}, {right.position, top.position}};
            // Cuts can coincide, as when a stop at 0 or 1 lands on the end of the picture or
            // shrunken borders meet.
            if (cell.IsEmpty())
                continue;
            const float leftShare = mirrored ? 1 - left.share : left.share;
            const float rightShare = mirrored ? 1 - right.share : right.share;
            Quad quad = MakeQuad(cell, sprite.Uv({leftShare, bottom.share}), sprite.Uv({rightShare, top.share}), {});
            for (Vertex& corner : quad)
                corner.color = ColorAt(corner.position, shown);
            _quads.push_back(quad);
        }
    }
}

void Image::BuildSector(const Rect& picture, const Rect& shown) {
    const auto vertexAt = [&](Vec2 share) {
        const Vec2 point = shown.At(share);
        return Vertex{point, sprite.Uv((point - picture.min) / picture.Size()), ColorAt(point, shown)};
    };
    const auto rimAt = [&](float turns) {
        const float angle = std::min(turns, fillAmount) * 2 * std::numbers::pi_v<float>;
        const Vec2 ray(fill == Fill::Clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the ray out to the border: an eighth of a turn
        // clockwise gives the share (1, 1), a corner, whatever the rectangle's proportions.
        return vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    // Each quarter is a quad through the rectangle's corner, folded up as far as it is unfilled.
    constexpr float kQuarter = 0.25f;
    // At a fill of 0.3 the second quad starts at 0.25, and `rimAt` holds its other two rim points
    // at 0.3, where they coincide.
    for (float start = 0; start < fillAmount; start += kQuarter)
        _quads.push_back({vertexAt({0.5f, 0.5f}), rimAt(start), rimAt(start + kQuarter / 2), rimAt(start + kQuarter)});
}

} // namespace zolvane
