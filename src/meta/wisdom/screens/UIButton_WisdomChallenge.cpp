/*
 * Keeps the event's entry button in step with the challenge: hidden, locked, running with a timer,
 * or ended and waiting. Changes of level, language, attribution, timer and handler all lead to one
 * reload, which works everything out again from the handler. A click then opens whatever fits the
 * current state.
 */
#include "meta/wisdom/screens/UIButton_WisdomChallenge.h"

#include "engine/core/Waits.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/attribution/AttributionData.h"
#include "framework/bus/Facade.h"
#include "framework/localization/Localize.h"
#include "framework/look/EntryButton.h"
#include "framework/ui/UIState.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/screens/UIView_WisdomLockedView.h"

namespace zolvane {

UIButton_WisdomChallenge::UIButton_WisdomChallenge(Node& node, const References& references, Parts parts)
    : UIBehaviour_Component(node), _handler(references.handler), _parts(std::move(parts)) {
    references.playerLevelVariable.Subscribe(this, &UIButton_WisdomChallenge::ReloadIfShown);
    references.languageVariable.Subscribe(this, &UIButton_WisdomChallenge::ReloadViewDelayed);
    // The remote configuration may change with the attribution.
    references.attributionDataVariable.Subscribe(this, &UIButton_WisdomChallenge::ReloadIfShown);
    Facade::Instance().AddSubscriber(AttributionEvents::OnAttributionUpdate, *this, [this] { ReloadIfShown(); });
    _handler.Timer().OnExpired.Subscribe(this, &UIButton_WisdomChallenge::ReloadViewDelayed);
    _handler.Subscribe(this, &UIButton_WisdomChallenge::ReloadViewDelayed);
    _parts.button.OnClick.Subscribe(this, &UIButton_WisdomChallenge::OnButtonClicked);
}

void UIButton_WisdomChallenge::Activated() {
    UIBehaviour_Component::Activated();
    _handler.CheckState();
    ReloadView();
}

void UIButton_WisdomChallenge::ReloadIfShown() {
    if (IsActive())
        ReloadView();
}

// Waits a frame before reading the state, and whether the button is active is checked then, not
// when the change arrives.
void UIButton_WisdomChallenge::ReloadViewDelayed() {
    CallNextFrame(*this, [this] { ReloadIfShown(); });
}

bool UIButton_WisdomChallenge::IsLocked() const {
    return _handler.IsActive() && !_handler.IsLevelUnlocked();
}

// The event has ended but still counts as active and unlocked, so the button stays visible without
// its timer.
bool UIButton_WisdomChallenge::IsAwaitingCooldown() const {
    return _handler.IsActive() && _handler.IsLevelUnlocked() && _handler.HasEvent() && _handler.Data().IsEnded();
}

void UIButton_WisdomChallenge::ReloadView() {
    const bool isRunning = _handler.IsRunning();
    EntryButton& button = _parts.button;
    GetNode().SetActive(isRunning || IsLocked() || IsAwaitingCooldown());
    button.Timer().SetActive(isRunning);
    // The level shown is at least 1, so a configured 0 reads as level 1.
    if (IsLocked())
        button.Lock(Wording::Verbatim(
            fmt::format("{0} {1}", Localize("level"), std::max(1, _handler.GlobalConfig().unlock_level))));
    else
        button.Unlock();

    // Null when locked or hidden, which turns all the markers below off.
    const PlayedChallenge* challenge = isRunning || IsAwaitingCooldown() ? _handler.GetPlayedChallengeData() : nullptr;
    // Lights as many markers as pieces were found, from the first: with 2 found, indices 0 and 1
    // pass and index 2 fails. More pieces than markers simply light them all.
    for (int index = 0; Node * marker : _parts.gamesViews)
        marker->SetActive(challenge && index++ < challenge->TotalFound());
    if ((isRunning || IsAwaitingCooldown()) && _handler.Data().Assets)
        button.Icon().sprite = _handler.Data().Assets->LightIcon();
}

void UIButton_WisdomChallenge::OnButtonClicked() {
    // The lock comes first, so a locked player gets the locked view even while the event is in
    // progress.
    if (IsLocked())
        _parts.wisdomLockedView.OnButtonClicked();
    else if (_handler.Data().IsInProgress())
        _handler.MainState().Activate();
    else if (_handler.Data().IsEnded())
        _handler.EndState().Activate();
}

} // namespace zolvane
