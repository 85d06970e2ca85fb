#include "engine/ui/ScrollView.h"

#include "engine/render/RectMask.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace zolvane {
namespace {

// Rates are per second: a quantity falls to 1/e of itself in the reciprocal of its rate.
constexpr float kFriction = 2.5f;
constexpr float kBrakingBeyondEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocitySmoothing = 20;

// In canvas units, and canvas units a second.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
/// Faster than this, a tap stops the content instead of pressing what is passing by.
constexpr float kCatchSpeed = 240;
constexpr float kWheelStep = 160;

/// The share of a drag that the content follows just beyond an end. It follows ever less from there.
constexpr float kGive = 0.55f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

float Stretched(float pull, float viewLength) {
    return pull * kGive / (1 + std::abs(pull) * kGive / viewLength);
}

/// The inverse of `Stretched`.
float PullFor(float stretch, float viewLength) {
    constexpr float kMinSlack = 0.01f;
    return stretch / kGive / std::max(1 - std::abs(stretch) / viewLength, kMinSlack);
}

} // namespace

ScrollView::ScrollView(Node& node, Axis axis) : HitArea(node), _axis(axis), _content(node.AddChild("Content")) {
    node.Add<RectMask>();
    if (axis == Axis::Vertical)
        _content.SetAnchors(Anchors::TopEdge()).SetPivot({0.5f, 1});
    else
        _content.SetAnchors({{0, 0}, {0, 1}}).SetPivot({0, 0.5f});
    OnPress.Subscribe(this, &ScrollView::Grab);
    OnDrag.Subscribe(this, &ScrollView::Follow);
}

Vec2 ScrollView::NormalizedPosition() const {
    return Vec2(0, 1) + Onwards(_axis) * InverseLerp(0, MaxOffset(), _offset);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::Refresh(_content);
    JumpTo(glm::dot(position - Vec2(0, 1), Onwards(_axis)) * MaxOffset());
}

void ScrollView::CentreOn(const Node& node) {
    Layout::Refresh(_content);
    // Added up rather than taken from the world, where a screen that is about to open may have no size yet.
    Vec2 centre = node.LocalRect().Centre();
    for (const Node* each = &node; each && each != &_content; each = each->Parent())
        centre += Vec2(each->LocalPosition());
    JumpTo(glm::dot(centre, Onwards(_axis)) - Length() / 2);
}

bool ScrollView::Claims(const Pointer& pointer) const {
    if (!pointer.isDragging)
        return std::abs(_velocity) > kCatchSpeed && !IsPressed();
    const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
    return IsPressed() || travel[IndexOf(_axis)] >= travel[1 - IndexOf(_axis)];
}

bool ScrollView::Scroll(float notches) {
    if (!IsPressed()) {
        // Sets off just fast enough to coast the distance asked for.
        const float destination = _offset + _velocity / kFriction - notches * kWheelStep;
        _velocity = (destination - Overshoot(destination) - _offset) * kFriction;
    }
    return true;
}

void ScrollView::Update(Seconds deltaTime) {
    const float seconds = deltaTime.count();
    if (!IsPressed())
        Coast(seconds);
    else if (seconds > 0)
        _velocity = Lerp((_offset - _offsetLastFrame) / seconds, _velocity, Decay(kVelocitySmoothing, seconds));
    _offsetLastFrame = _offset;
}

void ScrollView::Grab(const Pointer& pointer) {
    _velocity = 0;
    const float overshoot = Overshoot(_offset);
    _grip = Along(pointer) + _offset - overshoot + PullFor(overshoot, Length());
}

void ScrollView::Follow(const Pointer& pointer) {
    const float wanted = _grip - Along(pointer);
    const float pull = Overshoot(wanted);
    SetOffset(wanted - pull + Stretched(pull, Length()));
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot(_offset);
    if (_velocity == 0 && overshoot == 0)
        return;
    const float rate = overshoot == 0 ? kFriction : kBrakingBeyondEnd;
    const float slowed = _velocity * Decay(rate, seconds);
    const float remaining = std::abs(overshoot) < kRestDistance ? 0 : overshoot * Decay(kSpringRate, seconds);
    SetOffset(_offset - overshoot + remaining + (_velocity - slowed) / rate);
    _velocity = std::abs(slowed) < kRestSpeed ? 0 : slowed;
}

void ScrollView::JumpTo(float offset) {
    _velocity = 0;
    SetOffset(offset - Overshoot(offset));
    _offsetLastFrame = _offset;
}

void ScrollView::SetOffset(float offset) {
    _offset = offset;
    _content.SetAnchoredPosition(-offset * Onwards(_axis));
}

float ScrollView::Length() const {
    return std::max(GetNode().Size()[IndexOf(_axis)], 1.0f);
}

float ScrollView::MaxOffset() const {
    return std::max(_content.Size()[IndexOf(_axis)] - Length(), 0.0f);
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

float ScrollView::Along(const Pointer& pointer) const {
    return glm::dot(Vec2(GetNode().WorldToLocal({pointer.world, GetNode().WorldPosition().z})), Onwards(_axis));
}

} // namespace zolvane
