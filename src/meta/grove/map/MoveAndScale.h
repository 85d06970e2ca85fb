#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class AnalyticsHandler;
struct Camera;
struct Touch;

/// Lets one finger drag the map and two pinch it. Pointer positions are window pixels from the top left.
class MoveAndScale final : public UIBehaviour_Component {
public:
    /// `moveLimits` is where the camera may be, in the world.
    MoveAndScale(Node& node, const Rect& moveLimits, AnalyticsHandler& analyticsHandler);

    /// It does nothing until it has a camera.
    void InitializeCamera(Camera& camera) { _camera = &camera; }
    void Deactivated() override;

    /// The camera size of the widest view.
    float MinCameraZoom() const { return kMaxCameraSize; }

    void OnActionsStarted(Vec2 position);
    void OnActionsUpdate(Vec2 position);
    void OnActionsFinished();

    /// Within the limits.
    void SetCameraSize(float size);
    /// Moves the map as far as the pointer has moved, within the limits.
    void SetCameraPosition(Vec2 pointer);

    // The tweened zooms know no limits, and each replaces the one before.

    /// Closes in from a little further out.
    void DoCameraZoom(float zoom, Seconds duration, Seconds delay);
    void DoCameraZoomUnNormalized(float zoom, Seconds duration, Seconds delay, std::function<void()> onComplete = {});

    /// Each step of a drag or pinch, and its end.
    Signal<> OnMapMoved;
    Signal<> OnMapReleased;

private:
    static constexpr float kMinCameraSize = 5;
    static constexpr float kMaxCameraSize = 12;

    void Update(Seconds deltaTime) override;
    void Drag(const Touch& touch);
    void Pinch(const Touch& first, const Touch& second);

    Rect _moveLimits;
    AnalyticsHandler& _analyticsHandler;
    bool _isDragging = false;
    bool _isMoved = false;
    float _initialDistance = 0;
    float _initialCameraSize = 0;
    Vec2 _previousTouchPosition;
    Camera* _camera = nullptr;
};

} // namespace zolvane
