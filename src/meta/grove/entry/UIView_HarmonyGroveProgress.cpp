/*
 * Shows the tiles won on a level being counted into a bar towards the next upgrade, either as an
 * animation or straight in its final state. The handler's stock already includes the added tiles,
 * so the count-up starts from the stock less those tiles and ends at the stock. Each run first
 * stops the one before. Both ways of finishing meet in ShowFinalValues, which remembers the board
 * level so that a later activation at that level starts from the final state. A multiplied reward
 * replays the same animation with a badge that shows the factor.
 */
#include "meta/grove/entry/UIView_HarmonyGroveProgress.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/entry/GiftGlow.h"
#include "shell/helpers/UI_ProgressBarRect.h"
#include "shell/rewards/RewardsHandler.h"

namespace zolvane {

namespace {

/// An empty stock still fills the bar's round end.
constexpr float kEmptyBarFill = 0.11f;

constexpr float kCountingScale = 1.5f;
constexpr Seconds kCounterGrowDuration = 400ms;
constexpr Seconds kCounterShrinkDuration = 300ms;

constexpr float kMultiplierStartScale = 1.2f;
constexpr float kMultiplierRise = 20;
constexpr Seconds kMultiplierLeaveDuration = 1s;

} // namespace

UIView_HarmonyGroveProgress::UIView_HarmonyGroveProgress(Node& node, const References& references, const Parts& parts)
    : UIBehaviour_Component(node), _references(references), _parts(parts),
      _multiplierStartPosition(parts.tilesMultiplierView.GetNode().AnchoredPosition()) {
    // Hides the badge and rests the particles and the counter. The badge's position must have been
    // read from the layout by then, since this moves the badge back to it.
    StopAnimating();
}

void UIView_HarmonyGroveProgress::Activated() {
    UIBehaviour_Component::Activated();
    // Decided once: the win that unlocks the grove raises the player's level only after this, and has added no tiles.
    GetNode().SetActive(_references.harmonyGroveHandler.CanPlay());
    _multiplier = 1;
    _parts.giftGlow.SetGiftGlow(false);
    // Until Animate or SetFinalState has run for this level, the bar leaves out the added tiles.
    // The initial -1 makes the first win start that way.
    ReloadView(_animatedForLevel == _references.boardManager.GetBoardData().Level);
}

void UIView_HarmonyGroveProgress::Deactivated() {
    UIBehaviour_Component::Deactivated();
    StopAnimating();
}

void UIView_HarmonyGroveProgress::ReloadView(bool isFinal) {
    const HarmonyGroveHandler& grove = _references.harmonyGroveHandler;
    const int collected = _references.boardManager.GetBoardData().TilesCollected();
    _parts.tilesCounterView.Say(Wording::Number(MultipliedAmount(collected, _multiplier)));
    UpdateProgressBar(grove.TilesCount() - (isFinal ? 0 : grove.AddedTilesCount()));
}

void UIView_HarmonyGroveProgress::UpdateProgressBar(int progress) {
    progress = std::max(progress, 0);
    const int required = _references.harmonyGroveHandler.TilesRequiredForUpgrade();
    // The text isn't capped at the requirement, but the fill is: 130 of 100 reads "130/100" on a
    // full bar.
    _parts.progressBarValueView.Say(Wording::Verbatim(std::to_string(progress) + "/" + std::to_string(required)));
    const float share = Clamp01(static_cast<float>(progress) / static_cast<float>(required));
    // With 30 of 120 tiles the share is 0.25, and the fill is 0.11 + 0.25 * 0.89, about 0.33.
    _parts.progressBarView.SetFillAmountInstant(Lerp(kEmptyBarFill, 1.0f, share));
    _parts.giftGlow.SetGiftGlow(progress >= required);
}

void UIView_HarmonyGroveProgress::Animate() {
    StopAnimating();
    ReloadView(false);
    Tween::Scale(_parts.tilesCounterView.GetNode(), kCountingScale, kCounterGrowDuration);
    if (_multiplier > 1) {
        Label& badge = _parts.tilesMultiplierView;
        Tween::Scale(badge.GetNode().SetLocalScale(kMultiplierStartScale), 1, kCounterGrowDuration);
        Tween::Fade(badge, 1, kCounterGrowDuration);
    }

    _parts.particlesForceField.SetActive(true);
    _parts.tilesParticleSystem.Play();
    _parts.sparkleBlastParticleSystem.Play();
    const Seconds duration = _parts.tilesParticleSystem.GetEffect().duration;
    // Linear, and as long as the emission, so that the number keeps pace with a steady flow of
    // tiles.
    _tweener = Tween::Value(*this, 0.0f, 1, duration, [this](float share) { CountUp(share); });
    _tweener.SetEase(Ease::Linear).OnComplete([this] { FinishCountUp(); });
}

void UIView_HarmonyGroveProgress::CountUp(float share) {
    const HarmonyGroveHandler& grove = _references.harmonyGroveHandler;
    // Works back from the final stock: with 50 tiles, 20 of them new, a share of 0 gives 30, 0.5
    // gives 40 and 1 gives 50. The sum is done in double because a float holds whole numbers
    // exactly only up to 2^24.
    UpdateProgressBar(static_cast<int>(grove.TilesCount() + (double{share} - 1) * grove.AddedTilesCount()));
    _collectTilesAudioData.Play();
}

void UIView_HarmonyGroveProgress::FinishCountUp() {
    Tween::Scale(_parts.tilesCounterView.GetNode(), 1, kCounterShrinkDuration);
    if (_multiplier > 1) {
        Label& badge = _parts.tilesMultiplierView;
        Tween::Fade(badge, 0, kMultiplierLeaveDuration);
        Tween::AnchoredMoveY(badge.GetNode(), _multiplierStartPosition.y + kMultiplierRise, kMultiplierLeaveDuration);
    }
    // Not SetFinalState, whose StopAnimating would cut off the shrinking counter and the leaving
    // badge that were started just above.
    ShowFinalValues();
}

void UIView_HarmonyGroveProgress::SetFinalState() {
    StopAnimating();
    ShowFinalValues();
}

void UIView_HarmonyGroveProgress::ShowFinalValues() {
    ReloadView(true);
    _animatedForLevel = _references.boardManager.GetBoardData().Level;
}

void UIView_HarmonyGroveProgress::StopAnimating() {
    _tweener.Kill();
    _parts.particlesForceField.SetActive(false);
    _parts.tilesParticleSystem.Stop();
    _parts.tilesParticleSystem.Clear();

    // The fade runs on the label, while the scale and the move run on its node, so both need
    // clearing. Alpha and position are then reset by hand, because a run leaves the badge 20 units
    // higher and a killed tween can leave it anywhere between.
    Label& badge = _parts.tilesMultiplierView;
    Tween::KillAll(badge);
    Tween::KillAll(badge.GetNode());
    badge.color.a = 0;
    badge.GetNode().SetAnchoredPosition(_multiplierStartPosition);

    Tween::KillAll(_parts.tilesCounterView.GetNode());
    _parts.tilesCounterView.GetNode().SetLocalScale(1);
}

void UIView_HarmonyGroveProgress::OnRewardsMultiplied() {
    // Set before Animate, which reads it for the counter and to decide whether the badge appears.
    _multiplier = _references.extraTilesConfig->extra_tiles_multiplier;
    _parts.tilesMultiplierView.Say(Wording::Verbatim("x" + std::to_string(_multiplier)));
    Animate();
}

} // namespace zolvane
