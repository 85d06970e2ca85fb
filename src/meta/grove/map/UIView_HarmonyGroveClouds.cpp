/*
 * Shows an area's clouds while the area is locked and clears them away once it opens. Activation
 * listens for completed expansions and sets the clouds to the present state without animation. A
 * completion that unlocks the area fades them out instead, and they are switched off at the end of
 * the fade.
 */
#include "meta/grove/map/UIView_HarmonyGroveClouds.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "meta/grove/map/GroveProgress.h"

namespace zolvane {

namespace {
constexpr Seconds kCloudFade = 0.3s;
} // namespace

UIView_HarmonyGroveClouds::UIView_HarmonyGroveClouds(Node& node, int area, std::vector<SpriteRenderer*> cloudViews,
                                                     GroveProgress& harmonyGroveHandler)
    : UIBehaviour_Component(node), _area(area), _cloudViews(std::move(cloudViews)),
      _harmonyGroveHandler(harmonyGroveHandler) {}

void UIView_HarmonyGroveClouds::Activated() {
    UIBehaviour_Component::Activated();
    _harmonyGroveHandler.OnExpansionCompletedEvent.Subscribe(this, &UIView_HarmonyGroveClouds::OnExpansionCompleted);
    ReloadView();
}

void UIView_HarmonyGroveClouds::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _harmonyGroveHandler.OnExpansionCompletedEvent.UnsubscribeAll(*this);
}

bool UIView_HarmonyGroveClouds::ShowClouds() const {
    return !_harmonyGroveHandler.IsAreaUnlocked(_area);
}

void UIView_HarmonyGroveClouds::ReloadView() {
    const bool show = ShowClouds();
    for (SpriteRenderer* cloud : _cloudViews) {
        // A fade cut short or finished leaves the clouds partly or wholly clear, so it is stopped
        // and the full colour restored.
        Tween::KillAll(*cloud);
        cloud->color = kWhite;
        cloud->GetNode().SetActive(show);
    }
}

void UIView_HarmonyGroveClouds::OnExpansionCompleted() {
    // The clouds are switched together, so the first one speaks for all. If it is already off,
    // there is nothing to fade.
    if (ShowClouds() || _cloudViews.empty() || !_cloudViews.front()->GetNode().IsActive())
        return;
    for (SpriteRenderer* cloud : _cloudViews)
        Tween::Fade(*cloud, 0, kCloudFade).OnComplete([cloud] { cloud->GetNode().SetActive(false); });
}

} // namespace zolvane
