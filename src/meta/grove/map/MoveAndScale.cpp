/*
 * Turns touches into camera moves and zooms, and tells listeners when the map moves or is let go.
 * Update picks a drag or a pinch by the number of fingers, and both go through the same start,
 * update and finish steps, which share the dragging and moved flags. Scripted zooms bypass the
 * gestures and tween the camera size directly. Nothing moves until a camera has been set.
 */
#include "meta/grove/map/MoveAndScale.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <utility>

namespace zolvane {

namespace {
constexpr float kZoomInHeadStart = 2;
/// In pixels. Fingers closer than this give no ratio to zoom by.
constexpr float kMinPinchDistance = 0.01f;
} // namespace

MoveAndScale::MoveAndScale(Node& node, const Rect& moveLimits, AnalyticsHandler& analyticsHandler)
    : UIBehaviour_Component(node), _moveLimits(moveLimits), _analyticsHandler(analyticsHandler) {}

void MoveAndScale::Deactivated() {
    // Drops a gesture in progress without finishing it: no scroll is reported and OnMapReleased
    // stays silent.
    UIBehaviour_Component::Deactivated();
    _isDragging = false;
    _isMoved = false;
}

void MoveAndScale::Update(Seconds) {
    const Input& input = Input::Current();
    const std::vector<Touch>& touches = input.Touches();
    if (!IsActive() || !_camera || touches.empty())
        return;
    // Only the first finger decides whether the touch belongs to the interface.
    if (input.IsOverInterface(touches.front().position)) {
        // A drag that ends over a button must still end, or the ribbon would stay hidden.
        if (_isDragging && std::ranges::any_of(touches, &Touch::IsOver))
            OnActionsFinished();
    } else if (touches.size() == 1) {
        Drag(touches[0]);
    } else if (touches.size() == 2) {
        Pinch(touches[0], touches[1]);
    }
}

void MoveAndScale::Drag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        OnActionsStarted(touch.position);
    else if (touch.phase == TouchPhase::Moved && _isDragging)
        OnActionsUpdate(touch.position);
    else if (touch.IsOver())
        OnActionsFinished();
}

void MoveAndScale::Pinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float distance = glm::distance(first.position, second.position);
    const Vec2 midpoint = (first.position + second.position) / 2.0f;

    if (either(TouchPhase::Began)) {
        _initialDistance = distance;
        _initialCameraSize = _camera->orthographicSize;
        // Starting over from the midpoint keeps the map from jumping when a second finger joins a
        // drag.
        OnActionsStarted(midpoint);
    }
    // A pinch that began over the interface has no start to measure from.
    if (either(TouchPhase::Moved) && _isDragging) {
        // Size shrinks as the fingers part: from size 10, moving from 200 to 400 pixels apart
        // gives 10 * 200 / 400 = 5. Measuring from the start of the pinch, not the last frame,
        // keeps rounding errors from adding up.
        if (_initialDistance > kMinPinchDistance)
            SetCameraSize(_initialCameraSize * _initialDistance / std::max(distance, kMinPinchDistance));
        OnActionsUpdate(midpoint);
    }
    // One lifted finger ends the pinch. The other cannot drag the map on, since dragging needs a
    // new press.
    if (first.IsOver() || second.IsOver())
        OnActionsFinished();
}

void MoveAndScale::OnActionsStarted(Vec2 position) {
    _previousTouchPosition = position;
    _isDragging = true;
    _isMoved = false;
}

void MoveAndScale::OnActionsUpdate(Vec2 position) {
    _isMoved = true;
    SetCameraPosition(position);
    OnMapMoved.Invoke();
}

void MoveAndScale::OnActionsFinished() {
    // Reads and clears the flag in one go, so a gesture reports one scroll at most and a plain tap
    // none. Listeners hear of the release either way.
    if (std::exchange(_isMoved, false)) {
        _analyticsHandler.SendFtueEvent("scroll_map_harmony");
        _analyticsHandler.SendHarmonyGroveActionEvent("scroll");
    }
    _isDragging = false;
    OnMapReleased.Invoke();
}

void MoveAndScale::SetCameraSize(float size) {
    if (_camera)
        _camera->orthographicSize = std::clamp(size, kMinCameraSize, kMaxCameraSize);
}

void MoveAndScale::SetCameraPosition(Vec2 pointer) {
    if (!_camera)
        return;
    const Screen& screen = GetNode().GetScene().GetScreen();
    // Both points are converted with the camera as it is now, so a zoom made just before does not
    // count as travel.
    const Vec2 travel =
        _camera->ScreenToWorld(pointer, screen) - _camera->ScreenToWorld(_previousTouchPosition, screen);
    // The camera goes against the finger, which makes the map follow it.
    _camera->position = glm::clamp(_camera->position - travel, _moveLimits.min, _moveLimits.max);
    // Updated even when the camera is stopped at a limit, so the map answers at once when the
    // finger turns back.
    _previousTouchPosition = pointer;
}

void MoveAndScale::DoCameraZoom(float zoom, Seconds duration, Seconds delay) {
    // A zoom to 7 jumps to 9 straight away, and waits there for the length of the delay.
    if (_camera)
        _camera->orthographicSize = zoom + kZoomInHeadStart;
    DoCameraZoomUnNormalized(zoom, duration, delay);
}

void MoveAndScale::DoCameraZoomUnNormalized(float zoom, Seconds duration, Seconds delay,
                                            std::function<void()> onComplete) {
    // Without a camera onComplete is never called, so nothing vital should hang on it.
    if (!_camera)
        return;
    Tween::KillAll(*this);
    // The tween writes to the camera's field but belongs to this component, which is how KillAll
    // finds it.
    const Tween tween = Tween::Field(*this, _camera->orthographicSize, zoom, duration).SetDelay(delay);
    if (onComplete)
        tween.OnComplete(std::move(onComplete));
}

} // namespace zolvane
