/*
 * Floats a percentage over the building under construction by moving its own node under that
 * building's midpoint. While activated it follows the handler's events: a change in tiles rereads
 * the percentage, and a completion shows 100. Visibility always passes through SetVisible(), which
 * can refuse to show it.
 */
#include "meta/grove/screen/UIVIew_HarmonyGroveCompletion.h"

#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"

namespace zolvane {

UIVIew_HarmonyGroveCompletion::UIVIew_HarmonyGroveCompletion(Node& node, Node& sign, Label& completionView,
                                                             HarmonyGroveHandler& harmonyGroveHandler)
    : UIBehaviour_Component(node), _sign(sign), _completionView(completionView),
      _harmonyGroveHandler(harmonyGroveHandler) {
    SetVisible(false);
}

void UIVIew_HarmonyGroveCompletion::Activated() {
    UIBehaviour_Component::Activated();
    _harmonyGroveHandler.OnPlayerTilesChangedEvent.Subscribe(this, &UIVIew_HarmonyGroveCompletion::ReloadView);
    _harmonyGroveHandler.OnExpansionCompletedEvent.Subscribe(this,
                                                             &UIVIew_HarmonyGroveCompletion::OnExpansionCompleted);
}

void UIVIew_HarmonyGroveCompletion::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _harmonyGroveHandler.OnPlayerTilesChangedEvent.UnsubscribeAll(*this);
    _harmonyGroveHandler.OnExpansionCompletedEvent.UnsubscribeAll(*this);
    SetVisible(false);
}

void UIVIew_HarmonyGroveCompletion::SetVisible(bool visible) {
    // CanPlay() is asked only at this moment, so a later change in its answer takes another call
    // to show or hide the sign.
    GetNode().SetActive(visible && _harmonyGroveHandler.CanPlay());
}

void UIVIew_HarmonyGroveCompletion::SetTargetExpansionView(const UIView_HarmonyGroveExpansion& view) {
    // Parenting and lifting are done only when the building changes. The roof is the top of the
    // building's bounds, turned into the midpoint's local space: with an unscaled midpoint at
    // height 200 and a top at 350, the sign sits at 150.
    if (GetNode().Parent() != &view.MidPoint()) {
        GetNode().SetParent(view.MidPoint(), Node::Keep::Local);
        const Vec3 roof(view.Position().x, view.Bounds().max.y, 0);
        _sign.SetAnchoredPosition({0, view.MidPoint().WorldToLocal(roof).y});
    }
    ReloadView();
    SetVisible(true);
}

void UIVIew_HarmonyGroveCompletion::ReloadView() {
    ShowPercent(_harmonyGroveHandler.CompletionPercent());
}

void UIVIew_HarmonyGroveCompletion::OnExpansionCompleted() {
    // Written outright and not read from the handler; it stands until the next ReloadView().
    ShowPercent(100);
}

void UIVIew_HarmonyGroveCompletion::ShowPercent(int percent) {
    _completionView.Say(Wording::Verbatim(std::to_string(percent) + "%"));
}

} // namespace zolvane
