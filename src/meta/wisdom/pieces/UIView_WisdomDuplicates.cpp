/*
 * Writes the duplicate count against the event's target, as in "3/5", and fills a bar to the same
 * share. Activation and ReloadView read the count from the handler, while the Show and Move
 * methods take it from the caller, so a screen can draw a number the handler no longer holds.
 */
#include "meta/wisdom/pieces/UIView_WisdomDuplicates.h"

#include "framework/look/Label.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "shell/helpers/UI_ProgressBarRect.h"

namespace zolvane {

void UIView_WisdomDuplicates::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

void UIView_WisdomDuplicates::ReloadView() {
    ShowCount(Count());
    ShowBar(Count());
}

int UIView_WisdomDuplicates::Count() const {
    const PlayedChallenge* challenge = _handler.GetPlayedChallengeData();
    return challenge ? challenge->duplicates : 0;
}

int UIView_WisdomDuplicates::Target() const {
    const WisdomChallengeConfig::EventData* event = _handler.EventConfig();
    return event ? event->duplicates_for_reward : 0;
}

void UIView_WisdomDuplicates::ShowCount(int count) {
    _counterView.Say(Wording::Verbatim(fmt::format("{0}/{1}", count, Target())));
}

void UIView_WisdomDuplicates::ShowBar(int count) {
    _progressBar.SetFillAmountInstant(ShareOf(count));
}

void UIView_WisdomDuplicates::MoveBar(int count) {
    _progressBar.SetFillAmount(ShareOf(count));
}

float UIView_WisdomDuplicates::ShareOf(int count) const {
    // A target of 0 is caught before the division and gives a full bar. With a target of 5, a
    // count of 7 gives 1.4, clamped to 1.
    return Target() > 0 ? Clamp01(static_cast<float>(count) / static_cast<float>(Target())) : 1;
}

} // namespace zolvane
