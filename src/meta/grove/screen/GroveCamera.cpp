/*
 * Moves the map's camera onto expansions and works out which expansion lies under a window pixel.
 * Taps on the views and calls from the screen both end in CenterCameraToExpansion, which stops
 * earlier moves, glides or jumps, and fires OnCentred on arrival. The lookups return null when
 * nothing matches, so callers have to check.
 */
#include "meta/grove/screen/GroveCamera.h"

#include "engine/scene/Scene.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/map/MoveAndScale.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"

namespace zolvane {

GroveCamera::GroveCamera(Node& node, GroveMap map, const HarmonyGroveHandler& harmonyGroveHandler)
    : Component(node), _map(std::move(map)), _harmonyGroveHandler(harmonyGroveHandler) {
    Control().InitializeCamera(_map.camera);
    // A finger wins over a glide.
    Control().OnMapMoved.Subscribe(this, &GroveCamera::StopMoving);
    // Views are subscribed to once, here, so the map has to arrive with its list already filled.
    for (UIView_HarmonyGroveExpansion* view : _map.expansionViews)
        view->OnTapped.Subscribe(*this, [this](const UIView_HarmonyGroveExpansion& tapped) {
            CenterCameraToExpansion(tapped, kGlideDuration);
        });
}

UIView_HarmonyGroveExpansion* GroveCamera::GetExpansionView(const std::string& id) const {
    const auto found = std::ranges::find(_map.expansionViews, id, &UIView_HarmonyGroveExpansion::ID);
    return found != _map.expansionViews.end() ? *found : nullptr;
}

UIView_HarmonyGroveExpansion* GroveCamera::GetActiveExpansionView() const {
    const HarmonyGroveHandler::Expansion* active = _harmonyGroveHandler.CurrentExpansion();
    if (!active)
        active = _harmonyGroveHandler.PreviousExpansion();
    return active ? GetExpansionView(active->id) : nullptr;
}

UIView_HarmonyGroveExpansion* GroveCamera::GetExpansionForRay(Vec2 pixel) const {
    const Vec2 point = _map.camera.ScreenToWorld(pixel, _map.root.GetScene().GetScreen());
    // The box decides whether a view counts, but the distance is to its mid point. With two boxes
    // round the point and mid points 3 and 2 away, the second wins; on a tie the earlier in the
    // list stays.
    const auto distanceTo = [point](const auto* view) { return glm::distance(view->Position(), point); };
    UIView_HarmonyGroveExpansion* nearest = nullptr;
    for (UIView_HarmonyGroveExpansion* view : _map.expansionViews)
        if (view->Bounds().Contains(point) && (!nearest || distanceTo(view) < distanceTo(nearest)))
            nearest = view;
    return nearest;
}

UIView_HarmonyGroveExpansion* GroveCamera::GetCentredExpansion() const {
    return GetExpansionForRay(_map.root.GetScene().GetScreen().pixels / 2.0f);
}

void GroveCamera::CenterCameraToExpansion(const UIView_HarmonyGroveExpansion& view, Seconds duration) {
    StopMoving();
    if (duration > 0s) {
        Control().DoCameraZoomUnNormalized(view.CameraZoom(), duration, 0s);
        Tween::Field(*this, _map.camera.position, view.Position(), duration).OnComplete([this] { OnCentred.Invoke(); });
    } else {
        // Size and position are set before the signal, so that listeners find the camera at its
        // goal. They run before this call returns.
        Control().SetCameraSize(view.CameraZoom());
        _map.camera.position = view.Position();
        OnCentred.Invoke();
    }
}

// The glide's position tween belongs to this component and the zoom to the control, so both owners
// have to be cleared.
void GroveCamera::StopMoving() {
    Tween::KillAll(*this);
    Tween::KillAll(Control());
}

} // namespace zolvane
