/*
 * Fades a name ribbon in and out as the map moves. The camera coming to rest on a building shows
 * it, dragging the map hides it, and letting go shows it again with the building's greeting.
 * _isVisible records the state last asked for, so repeated events start no further fades.
 */
#include "meta/grove/screen/UIVIew_HarmonyGroveRibbon.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/map/GroveMapData.h"
#include "meta/grove/map/MoveAndScale.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"
#include "meta/grove/screen/GroveCamera.h"

namespace zolvane {

namespace {
constexpr Seconds kRibbonFadeDuration = 300ms;
} // namespace

UIVIew_HarmonyGroveRibbon::UIVIew_HarmonyGroveRibbon(Node& node, Label& nameView, GroveCamera& camera,
                                                     const HarmonyGroveHandler& harmonyGroveHandler)
    : Component(node), _nameView(nameView), _canvasGroup(node.Add<CanvasGroup>(0.0f)), _camera(camera),
      _harmonyGroveHandler(harmonyGroveHandler) {
    camera.OnCentred.Subscribe(*this, [this] { Show(false); });
    camera.Control().OnMapMoved.Subscribe(this, &UIVIew_HarmonyGroveRibbon::Hide);
    camera.Control().OnMapReleased.Subscribe(*this, [this] { Show(true); });
}

void UIVIew_HarmonyGroveRibbon::Show(bool animate) {
    UIView_HarmonyGroveExpansion* view = _camera.GetCentredExpansion();
    if (!view)
        return;
    const std::string id = BaseExpansionId(view->ID());
    // An expansion that is neither built nor under construction keeps its name hidden behind
    // question marks.
    const bool isKnown = _harmonyGroveHandler.IsExpansionCompleted(id) || _harmonyGroveHandler.IsCurrentExpansion(id);
    _nameView.Say(isKnown ? Wording(ExpansionNameKey(id)) : Wording::Verbatim("???"));
    // The name is set before this check, so a ribbon that is already up changes its text when
    // another building is centred, without a new fade or greeting.
    if (std::exchange(_isVisible, true))
        return;
    FadeTo(1);
    if (animate)
        view->PlaySpecialAnimation();
}

void UIVIew_HarmonyGroveRibbon::Hide() {
    if (std::exchange(_isVisible, false))
        FadeTo(0);
}

void UIVIew_HarmonyGroveRibbon::FadeTo(float alpha) {
    // A drag soon after a release would otherwise leave two tweens pulling the same alpha in
    // opposite directions.
    Tween::KillAll(_canvasGroup);
    Tween::Fade(_canvasGroup, alpha, kRibbonFadeDuration);
}

} // namespace zolvane
