/*
 * Ties press, release and cancel to scale tweens on a child node, each taking over from the one
 * before.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {
namespace {

constexpr Seconds kDipTime = 60ms;
constexpr Seconds kRiseTime = 180ms;

void ScaleFace(Owner& owner, Node& face, float scale, Seconds duration, Ease ease) {
    // Ends the tween still running, or both would set the scale. The new one starts from the scale
    // the face has at that moment.
    owner.EndActivities();
    Tween::Value(owner, face.LocalScale().x, scale, duration, [&face](float value) {
        face.SetLocalScale(value);
    }).SetEase(ease);
}

} // namespace

Button::Button(Node& node, std::string name)
    : HitArea(node, std::move(name)), _face(node.AddChild("Face").Stretch()), _feedback(node.GetTimeline()) {
    OnPress.Subscribe(this, &Button::Dip);
    OnRelease.Subscribe(this, &Button::Rise);
    // A cancelled press must rise too, or the face would stay dipped.
    OnCancel.Subscribe(this, &Button::Rise);
}

void Button::Dip() {
    ScaleFace(_feedback, _face, pressedScale, kDipTime, Ease::OutQuad);
}

void Button::Rise() {
    ScaleFace(_feedback, _face, 1, kRiseTime, Ease::OutBack);
}

} // namespace zolvane
