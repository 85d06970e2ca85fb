/*
 * Shows the starter pack's button only while the pack is available and unexpired, checking again
 * whenever the player's level, the purchase data or the timer's expiry reports a change.
 * Activation also schedules a delayed popup offer.
 */
#include "shell/starterpack/UIButton_StarterPack.h"

#include "engine/core/Waits.h"
#include "engine/scene/Node.h"
#include "framework/ui/UIBehaviour.h"
#include "framework/ui/UIState.h"
#include "shell/starterpack/StarterPackHandler.h"

namespace zolvane {

namespace {
constexpr Seconds kHomePopupDelay = 600ms;
} // namespace

void UIButton_StarterPack::Activated() {
    UIBehaviour_Component::Activated();
    _references.playerLevelVariable.Subscribe(this, &UIButton_StarterPack::ReloadView);
    _references.purchasesDataVariable.Subscribe(this, &UIButton_StarterPack::ReloadView);
    _references.timerVariable.OnExpired.Subscribe(this, &UIButton_StarterPack::ReloadView);
    _references.starterPackHandler.Initialize();
    ReloadView();
    _offer = CallDelayed(*this, kHomePopupDelay, [this] {
        // Checked when the delay ends, not when it starts, so a screen opened within those 600 ms
        // keeps the popup from being tried.
        if (Behaviour()->ActiveStates().front()->IsCurrent())
            _references.starterPackHandler.TryShowPopup(false, "home");
    });
}

void UIButton_StarterPack::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.playerLevelVariable.Unsubscribe(this, &UIButton_StarterPack::ReloadView);
    _references.purchasesDataVariable.Unsubscribe(this, &UIButton_StarterPack::ReloadView);
    _references.timerVariable.OnExpired.Unsubscribe(this, &UIButton_StarterPack::ReloadView);
    // Drops an offer still waiting out its delay, so leaving early brings no popup.
    _offer.Cancel();
}

void UIButton_StarterPack::ReloadView() {
    const StarterPackHandler& handler = _references.starterPackHandler;
    GetNode().SetActive(handler.IsAvailable() && !handler.IsExpired());
}

} // namespace zolvane
