/*
 * Builds the popup for a finished month's trophy and handles the claim. Opening it loads the
 * pending month from the handler, then sets off the petals and the sound. Claiming records the
 * reward, closes the popup and moves on to the collection.
 */
#include "meta/daily/trophies/UIBehaviour_DailyChallengeRewards.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/PopIn.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"
#include "meta/daily/DailyChallengeHandler.h"
#include "meta/daily/trophies/TrophyPictures.h"

namespace zolvane {

void UIBehaviour_DailyChallengeRewards::ActivateContent() {
    UIBehaviour::ActivateContent();
    ReloadView();
    _parts.petals.Play();
    PlaySound("reward_receive");
}

// The month comes from the pending reward, not from the date selected in the calendar.
void UIBehaviour_DailyChallengeRewards::ReloadView() {
    const CalendarDate date = _handler.PendingRewardDate();
    ShowMonthTrophy(_parts.trophyView, _handler, date);
    _parts.dateView.Say(Wording::Verbatim(dates::ShortMonthText(date)));
}

void UIBehaviour_DailyChallengeRewards::OnClaimButtonClicked() {
    // Collected first, because the collection page looks at the collected rewards when it opens to
    // decide where to scroll.
    _handler.CollectPendingRewards();
    // Going back has to come before the collection is activated, or it would apply to the
    // collection instead of this popup.
    uiSystem.OnBack();
    _handler.CollectionsState().Activate();
}

void BuildDailyRewardsPopup(Node& canvas, UIStatePopup& state, DailyChallengeHandler& handler) {
    constexpr Vec2 kTrophyPosition{0, 230};
    constexpr float kTrophySide = 560;
    PopupFrame popup = AddPopup(canvas, state, {.title = "daily_trophy_title", .size = {900, 1330}});
    // Comes before the picture at the same position, so that the rays lie behind the trophy.
    AddTrophyRadiance(popup.body, kTrophyPosition, kTrophySide);
    Image& trophy = AddTrophyPicture(popup.body, kTrophyPosition, kTrophySide);
    trophy.GetNode().Add<PopIn>();
    AddLabel(popup.body, "daily_trophy_text", {0, -290}, {720, 150}, styles::Body());
    PillButton& claim =
        AddPillButton(popup.body, kNextControl, {0, -485}, {.text = "claim", .color = ButtonColor::Amber});

    // The ribbon has no text yet; `ReloadView` writes the month on it.
    const UIBehaviour_DailyChallengeRewards::Parts parts{.dateView = AddRibbon(popup.body, {}, {0, -125}, 640),
                                                         .trophyView = trophy,
                                                         .petals =
                                                             AddParticles(popup.body, kTrophyPosition, PetalBurst())};
    auto& behaviour = popup.Finish<UIBehaviour_DailyChallengeRewards>(parts, handler);
    // Connected last, as the behaviour exists only once `Finish` has created it.
    claim.OnClick.Subscribe(&behaviour, &UIBehaviour_DailyChallengeRewards::OnClaimButtonClicked);
}

} // namespace zolvane
