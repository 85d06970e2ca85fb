/*
 * Shows the story of the event whose id is in a shared variable. Setting the id activates the
 * popup, activation fills the views, and a final close clears the id again. A transition may take
 * over the main area's fade by hiding it first, and a flag then stops a reload from showing it at
 * once.
 */
#include "meta/wisdom/screens/UIBehaviour_WisdomChallengeCollectionInfo.h"

#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Label.h"
#include "framework/ui/UISystem.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/screens/UIAnimation_WisdomChallengeTransition.h"

namespace zolvane {

UIBehaviour_WisdomChallengeCollectionInfo::UIBehaviour_WisdomChallengeCollectionInfo(
    Node& node, ScreenSetup setup, const WisdomChallengeHandler& handler, StringVariable& idVariable,
    const Parts& parts)
    : UIBehaviour(node, std::move(setup)), _handler(handler), _idVariable(idVariable), _parts(parts) {
    idVariable.Subscribe(this, &UIBehaviour_WisdomChallengeCollectionInfo::TryShowPopup);
}

void UIBehaviour_WisdomChallengeCollectionInfo::TryShowPopup() {
    // Clearing the id on close also notifies this method, and the check keeps that from opening
    // the popup again.
    if (!EventId().empty())
        ActiveStates().front()->Activate();
}

void UIBehaviour_WisdomChallengeCollectionInfo::ActivateContent() {
    UIBehaviour::ActivateContent();
    ReloadView();
}

void UIBehaviour_WisdomChallengeCollectionInfo::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    // When the reward screen takes its place, it comes back afterwards with the same event.
    if (!uiSystem.ContainsState(*ActiveStates().front()))
        _idVariable.SetValue({});
}

void UIBehaviour_WisdomChallengeCollectionInfo::ReloadView() {
    _parts.titleView.Say(Wording::Verbatim(_handler.GetLocalizedTitle(EventId())));
    _parts.descriptionView.Say(Wording::Verbatim(_handler.GetLocalizedDescription(EventId())));
    // An event without assets leaves the sprite as it was.
    if (const WisdomChallengeAssets* assets = _handler.GetAssets(EventId()))
        _parts.iconView.sprite = assets->Trophy();
    if (!_wisdomTransition)
        MainArea().alpha = 1;
}

void UIBehaviour_WisdomChallengeCollectionInfo::OnWisdomTransition() {
    _wisdomTransition = true;
    MainArea().alpha = 0;
}

void UIBehaviour_WisdomChallengeCollectionInfo::OnBackButtonClicked() {
    // The pointer is cleared as it is read, so one setup gives one flight back.
    if (auto* transition = std::exchange(HideTransition, nullptr))
        transition->AnimateHide();
    // Reset so that the next opening without a transition shows the main area straight away.
    _wisdomTransition = false;
    uiSystem.OnBack();
}

} // namespace zolvane
