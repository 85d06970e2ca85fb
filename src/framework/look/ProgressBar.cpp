/*
 * Draws a bar as a track, a fill whose width shows the value, and a label on top. `SetValue` and
 * `AnimateTo` both stop a running animation first, then reach the fill through `Show`, which
 * clamps and stores the value.
 */
#include "framework/look/ProgressBar.h"

#include "framework/look/Pictures.h"

namespace zolvane {
namespace {

constexpr float kNaturalHeight = 52;
constexpr float kNaturalRim = 7;
constexpr float kBarTextShare = 0.62f;

Image& AddScaledBacking(Node& node, std::string_view sprite, float scale) {
    Image& image = AddBacking(node, CommonSprite(sprite));
    image.borderScale = scale;
    return image;
}

Node& AddGroove(Node& bar) {
    // Rim and borders scale with the height, so a bar 104 high has a rim of 14.
    const float scale = bar.Size().y / kNaturalHeight;
    AddScaledBacking(bar, "progress_track", scale);
    return bar.AddChild("Groove").Stretch(Insets::All(kNaturalRim * scale));
}

} // namespace

// Reads the node's size for the label and the border scale, so the node must have its size by now.
ProgressBar::ProgressBar(Node& node, BarColor color)
    : Component(node), _groove(AddGroove(node)),
      _fill(_groove.AddChild("Fill", {}, Vec2(_groove.Size().y), Anchors::Left())),
      _label(AddLabel(node, {}, {0, 1}, node.Size(), styles::Title(node.Size().y * kBarTextShare))) {
    // Pivoted at its left end, so a change of width moves only the right end.
    _fill.SetPivot({0, 0.5f}).SetAnchoredPosition({});
    AddScaledBacking(_fill, color == BarColor::Jade ? "progress_fill_jade" : "progress_fill_amber",
                     node.Size().y / kNaturalHeight);
    Show(0);
}

void ProgressBar::SetValue(float value) {
    _animation.Kill();
    Show(value);
}

Tween ProgressBar::AnimateTo(float value, Seconds duration) {
    _animation.Kill();
    // Starts from the value now shown, so a new target in mid-animation causes no jump.
    _animation = Tween::Value(*this, _value, Clamp01(value), duration, [this](float each) { Show(each); });
    return _animation;
}

float ProgressBar::MinFillWidth() const {
    return _groove.Size().y;
}

float ProgressBar::MaxFillWidth() const {
    return _groove.Size().x;
}

// In a groove of 386 by 38, a value of 0.5 gives a fill 212 wide, and a value just above 0 gives
// about 38.
void ProgressBar::Show(float value) {
    _value = Clamp01(value);
    // The least progress is a round bead; none is no width, which draws nothing.
    _fill.SetWidth(_value > 0 ? Lerp(MinFillWidth(), MaxFillWidth(), _value) : 0);
}

ProgressBar& AddProgressBar(Node& parent, Vec2 position, Vec2 size, BarColor color) {
    return parent.AddChild("ProgressBar", position, size).Add<ProgressBar>(color);
}

} // namespace zolvane
