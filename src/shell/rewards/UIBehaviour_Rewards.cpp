/*
 * Runs the opening of the reward screen, from reading the handler's slot to offering the buttons.
 * On activation `Show` copies what it needs from the slot, then sets the texts, resets every view
 * to its starting pose and starts `AnimateShow`. That flow awaits its three stages in turn: the
 * gift flies in, the rewards appear, the buttons are offered. Views are reused between openings,
 * so whatever an animation changes has to be put back before the next one. The flow is bound to
 * `_showing`, which ends when the screen is deactivated.
 */
#include "shell/rewards/UIBehaviour_Rewards.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/localization/Localize.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "framework/ui/UISystem.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/rewards/RewardsHandler.h"
#include "shell/rewards/UIView_RewardItem.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

/// By the number of entries.
constexpr std::array<std::array<Vec2, 4>, 4> kRewardPositions{{
    {},
    {{{-325, 0}, {325, 0}}},
    {{{-325, -90}, {325, -90}, {0, 450}}},
    {{{-325, -90}, {325, -90}, {-325, 450}, {325, 450}}},
}};

constexpr Seconds kGiftFlight = 800ms;
constexpr Seconds kGiftFrameTime = 40ms;
constexpr Seconds kRewardsAppear = 300ms;
constexpr float kRewardsBackgroundAlpha = 0.9f;
// As many as the gift and chest have opening frames, so a trophy that merely stands still takes
// the same 6 x 40 = 240 ms.
constexpr std::size_t kTrophyFrames = 6;
constexpr int kLastPodiumPosition = 3;

} // namespace

UIBehaviour_Rewards::UIBehaviour_Rewards(Node& node, ScreenSetup setup, const References& references, Parts parts)
    : UIBehaviour(node, std::move(setup)), _references(references), _parts(std::move(parts)) {}

void UIBehaviour_Rewards::ActivateContent() {
    UIBehaviour::ActivateContent();
    Show();
}

// Ends the flows bound to `_showing`, so that none resumes on a closed screen or runs on into the
// next opening.
void UIBehaviour_Rewards::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    _showing.EndActivities();
}

// Copies the slot instead of reading it later: a claim empties the slot while the animations still
// need the multiplier and the texts of this opening.
void UIBehaviour_Rewards::Show() {
    const RewardsHandler& handler = _references.rewardsHandler;
    _entries = handler.RewardsArray().itemEntries;
    // Entries without a resource cannot be granted and are not shown. If none is left the screen
    // goes straight back, and the code below may rely on at least one entry.
    std::erase_if(_entries, [](const ItemEntry& entry) { return !entry.GetResource(); });
    if (_entries.empty()) {
        uiSystem.OnBack();
        return;
    }
    // The same object serves every opening, so the flags left by the last claim are cleared before
    // any button can be pressed.
    _claimed = _isPlainClaimOffered = false;
    _rewardViewType = handler.GetRewardViewType();
    _rewardsMultiplier = handler.RewardsMultiplier();
    _placement = handler.RewardsPlacement();
    _references.analyticsHandler.SendRewardActionEvent("reward_show", _placement);

    ReloadTexts();
    InitializeView();
    AnimateShow();
}

void UIBehaviour_Rewards::ReloadTexts() {
    const std::string& descriptionKey = _references.rewardsHandler.RewardsDescriptionKey();
    // Without a key of its own, the placement supplies one: `harmony_grove_rewards` gives
    // `harmony_grove_rewards_description`. A key that localizes to itself counts as having no
    // text, and the header is hidden instead of showing the raw key.
    const std::string key = descriptionKey.empty() ? _placement + "_description" : descriptionKey;
    _parts.headerView.Say(key);
    _parts.headerView.GetNode().SetActive(!IsRiverRace() && Localize(key) != key);

    // A multiplier of 2 uses the `double` text. With 3 the label is the localized `claim` followed
    // by `x3`, passed verbatim because it is already localized.
    _parts.doubleTextView.Say(_rewardsMultiplier == RewardsHandler::kDefaultMultiplier
                                  ? Wording("double")
                                  : Wording::Verbatim(fmt::format("{0} x{1}", Localize("claim"), _rewardsMultiplier)));
    _parts.riverRace.elements.SetActive(IsRiverRace());
    if (IsRiverRace())
        ReloadRiverRaceTexts();
}

void UIBehaviour_Rewards::ReloadRiverRaceTexts() {
    // A position below 1 is treated as 1. Positions 1 to 3 have texts of their own, such as
    // `river_race_position_2`; position 5 puts its number into the general text and also shows the
    // description.
    const int position = std::max(_references.peers.riverRacePosition(), 1);
    const bool isOnPodium = position <= kLastPodiumPosition;
    const std::string positionText = isOnPodium ? Localize(fmt::format("river_race_position_{0}", position))
                                                : Localize("river_race_position", {position});
    _parts.riverRace.titleView.Say(
        {isOnPodium ? "river_race_win_trophy_title" : "river_race_win_title", {positionText}});
    _parts.riverRace.descriptionView.GetNode().SetActive(!isOnPodium);
}

void UIBehaviour_Rewards::InitializeView() {
    Image& gift = _parts.giftView;
    // Both are needed: the fade runs on the image, while the move and the scaling run on its node.
    Tween::KillAll(gift);
    Tween::KillAll(gift.GetNode());
    gift.sprite = ViewFrames().front();
    gift.color = kWhite;
    gift.SetNativeSize().GetNode().SetAnchoredPosition(_parts.giftStartPointView.AnchoredPosition()).SetLocalScale(0);
    _parts.backgroundView.color.a = _parts.headerView.color.a = 0;
    _parts.rewardsContainer.SetLocalScale(0);
    _parts.buttonsContainer.SetLocalScale(0).SetActive(false);

    // With a multiplier of 1 or less there is nothing to gain from multiplying, so the sole claim
    // button is shown.
    const bool isClaimOnly = _rewardsMultiplier <= 1 || (IsGroveReward() && _references.peers.isGroveRewardClaimOnly());
    _parts.claimOnlyView.SetActive(isClaimOnly);
    _parts.doubleAndClaimView.SetActive(!isClaimOnly);

    // One entry picks row 0, whose places are all zero and so centred; three pick row 2. Beyond
    // four the last row is used. The subtraction needs at least one entry, which `Show`
    // guarantees.
    const auto& positions = kRewardPositions[std::min(_entries.size(), kRewardPositions.size()) - 1];
    for (std::size_t i = 0; i < _parts.rewardViews.size(); ++i) {
        UIView_RewardItem& view = *_parts.rewardViews[i];
        view.Hide();
        Tween::KillAll(view.GetNode());
        // Undoes `AnimateClaimed`, which leaves the views shrunk and far below the screen.
        view.GetNode().SetAnchoredPosition(positions.at(i)).SetLocalScale(1);
    }
}

std::vector<Sprite> UIBehaviour_Rewards::ViewFrames() const {
    const Frames& frames = _parts.frames;
    switch (_rewardViewType) {
    case RewardViewType::GiftBox:
        return frames.giftFrames;
    case RewardViewType::LevelChest:
        return frames.levelChestFrames;
    case RewardViewType::RiverRace: {
        const int count = static_cast<int>(frames.riverRaceTrophies.size());
        // Positions past the last trophy share it: with four trophies, position 7 shows the
        // fourth.
        const int position = std::clamp(_references.peers.riverRacePosition(), 1, count);
        return std::vector(kTrophyFrames, frames.riverRaceTrophies[static_cast<std::size_t>(position - 1)]);
    }
    default:
        return frames.chestFrames;
    }
}

// The stages are awaited from here, so the one binding to `_showing` covers them all. For a chest
// or gift the buttons come after 1000 ms of flight and backdrop, 240 ms of frames and two pauses
// of 150 ms, about 1.5 s in all.
Task<> UIBehaviour_Rewards::AnimateShow() {
    co_await EndsWith(_showing);
    co_await PresentGift();
    for (const Sprite& frame : ViewFrames()) {
        _parts.giftView.sprite = frame;
        co_await Delay(kGiftFrameTime);
    }
    co_await Delay(150ms);
    co_await RevealRewards();
    co_await OfferButtons();
}

Task<> UIBehaviour_Rewards::PresentGift() {
    _receiveRewardAudioData.Play();
    Node& gift = _parts.giftView.GetNode();
    Tween::AnchoredMove(gift, {}, kGiftFlight).SetEase(Ease::OutBack);
    Tween::Scale(gift, 1, kGiftFlight).SetEase(Ease::OutBack);

    const RiverRaceParts& race = _parts.riverRace;
    // A race shows its trophy with lights at once and holds it for 2 s. Other rewards let the gift
    // fly for 500 ms first, then wait another 500 ms, which covers the 800 ms flight.
    if (IsRiverRace()) {
        race.lights.SetActive(true);
        race.confetti.Play();
    } else {
        co_await Delay(500ms);
    }
    Tween::Fade(_parts.backgroundView, kRewardsBackgroundAlpha, kRewardsAppear);
    Tween::Fade(_parts.headerView, 1, kRewardsAppear);
    co_await Delay(IsRiverRace() ? 2000ms : 500ms);
    race.lights.SetActive(false);
    race.confetti.Stop();
}

Task<> UIBehaviour_Rewards::RevealRewards() {
    Tween::Fade(_parts.giftView, 0, 450ms).SetEase(Ease::Linear);
    Tween::Scale(_parts.giftView.GetNode(), 0.6f, kRewardsAppear).SetEase(Ease::InBack);
    // Bounded by both counts: spare views stay hidden, and entries beyond the views are not drawn.
    for (std::size_t i = 0; i < std::min(_parts.rewardViews.size(), _entries.size()); ++i)
        _parts.rewardViews[i]->Show(CommonSprite(_entries[i].GetSpriteIcon()), _entries[i].amount);
    Tween::Scale(_parts.rewardsContainer, 1, kRewardsAppear).SetEase(Ease::OutBack);
    co_await Delay(150ms);
}

Task<> UIBehaviour_Rewards::OfferButtons() {
    // `OnAdRewarded` switches this button off, so each opening switches it on again.
    _parts.doubleRewardsView.SetActive(true);
    Tween::Scale(_parts.buttonsContainer.SetActive(true), 1, kRewardsAppear).SetEase(Ease::OutBack);

    const DelayNoAdOptionData& delay = _references.delayNoAdOptionConfig.Value();
    // Only a claim that stands beside the multiply button is held back; a sole claim is available
    // immediately.
    const bool isHeldBack = delay.enable_other_claim_reward && _parts.doubleAndClaimView.IsActive();
    CanvasGroup& claim = _parts.claimRewardsCanvasGroup;
    claim.alpha = isHeldBack ? 0 : 1;
    claim.interactable = !isHeldBack;
    if (isHeldBack) {
        co_await Delay(Seconds(delay.delay_seconds_other_claim_reward));
        // Taps count from the start of the fade, not from its end.
        claim.interactable = true;
        Tween::Fade(claim, 1, kRewardsAppear);
    }
    // Set after the wait, so the back key cannot claim earlier than the button can.
    _isPlainClaimOffered = true;
}

} // namespace zolvane
