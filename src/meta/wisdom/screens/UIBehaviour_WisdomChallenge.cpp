/*
 * Fills the labels of the event screens each time their content is activated, with localized texts
 * looked up by event id. The started screen inherits this from the running one, while the ended
 * screen reads its event from the handler's ended challenge.
 */
#include "meta/wisdom/screens/UIBehaviour_WisdomChallenge.h"

#include "engine/core/Waits.h"
#include "framework/look/Label.h"
#include "framework/ui/UIState.h"
#include "meta/wisdom/WisdomChallengeHandler.h"

namespace zolvane {

namespace {
constexpr Seconds kExplanationDelay = 100ms;
} // namespace

void UIBehaviour_WisdomChallenge::ActivateContent() {
    UIBehaviour::ActivateContent();
    ReloadView();
}

void UIBehaviour_WisdomChallenge::ReloadView() {
    const std::string& id = handler.Data().EventId;
    _titleView.Say(Wording::Verbatim(handler.GetLocalizedTitle(id)));
    _descriptionView.Say(Wording::Verbatim(handler.GetLocalizedShortDescription(id)));
}

void UIBehaviour_WisdomChallengeStarted::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    // The explanation follows once the announcement's content has been deactivated, after a
    // further 100 ms.
    if (handler.IsFirstEvent())
        CallDelayed(*this, kExplanationDelay, [this] { handler.InfoState().Activate(); });
}

void UIBehaviour_WisdomChallengeEnded::ActivateContent() {
    UIBehaviour::ActivateContent();
    ReloadView();
}

void UIBehaviour_WisdomChallengeEnded::ReloadView() {
    const PlayedChallenge* challenge = _handler.GetEndedChallengeData();
    // Without an ended challenge the title is left blank.
    _titleView.Say(Wording::Verbatim(challenge ? _handler.GetLocalizedTitle(challenge->id) : ""));
}

} // namespace zolvane
