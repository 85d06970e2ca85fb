// The part of UIButton_HarmonyGroveSpendTiles that shows and moves.
#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"
#include "meta/grove/screen/GroveCamera.h"
#include "meta/grove/screen/HoldLongerBubble.h"
#include "meta/grove/screen/UIButton_HarmonyGroveSpendTiles.h"

namespace zolvane {

namespace {

constexpr Seconds kPulsePause = 2s;
constexpr Seconds kPulseHalf = 200ms;
// Keep this shorter than kPulsePause. ShowCallToActionAnimation() doesn't kill the settling tween,
// which has to finish during the pause before the first swell.
constexpr Seconds kPulseSettleDuration = 300ms;
constexpr float kPulseScale = 1.05f;

constexpr int kMaxBurstsPerSpend = 3;
constexpr Seconds kBurstInterval = 100ms;

constexpr Seconds kSpendButtonFadeDuration = 250ms;
constexpr Seconds kSpendButtonAbsence = 3s;

} // namespace

void UIButton_HarmonyGroveSpendTiles::Activated() {
    UIBehaviour_Component::Activated();
    _harmonyGroveHandler.OnPlayerTilesChangedEvent.Subscribe(this, &UIButton_HarmonyGroveSpendTiles::ReloadCounterView);
    _parts.particlesForceField.SetActive(true);
    _parts.descriptionView.ResetDescriptionView();
    // OnEnable() asks for the pulse as well. The request is dropped while either IsActive() or
    // IsLive() is false, and a repeated one merely restarts the sequence.
    ShowCallToActionAnimation();
    ReloadTitleView();
    ReloadCounterView();
}

void UIButton_HarmonyGroveSpendTiles::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _harmonyGroveHandler.OnPlayerTilesChangedEvent.UnsubscribeAll(*this);
    _parts.particlesForceField.SetActive(false);
    StopCallToActionAnimation(true);
    StopHolding();
}

void UIButton_HarmonyGroveSpendTiles::OnEnable() {
    _harmonyGroveHandler.OnExpansionCompletedEvent.Subscribe(this,
                                                             &UIButton_HarmonyGroveSpendTiles::OnExpansionCompleted);
    ShowCallToActionAnimation();
}

void UIButton_HarmonyGroveSpendTiles::OnDisable() {
    _harmonyGroveHandler.OnExpansionCompletedEvent.UnsubscribeAll(*this);
    StopCallToActionAnimation(true);
    StopHolding();
}

void UIButton_HarmonyGroveSpendTiles::ReloadTitleView() {
    _parts.titleView.Say(IsInTapMode() ? "tap" : "hold");
}

void UIButton_HarmonyGroveSpendTiles::ReloadCounterView() {
    // This is the handler's stock, which falls only as portions land, so tiles in flight are still
    // included in the number.
    _parts.counterView.Say(Wording::Number(_harmonyGroveHandler.TilesCount()));
    const HarmonyGroveHandler::Expansion* current = _harmonyGroveHandler.CurrentExpansion();
    // With no expansion left to build, the ring is shown full.
    _parts.ringView.fillAmount = current ? _harmonyGroveHandler.UnlockValue(current->id) : 1;
}

void UIButton_HarmonyGroveSpendTiles::ShowCallToActionAnimation() {
    // Killed before the checks, so that a repeated call never leaves two loops running and a call
    // with an empty stock ends the pulse.
    _callToActionSequence.Kill();
    if (!IsActive() || !IsLive() || _harmonyGroveHandler.TilesCount() <= 0)
        return;
    Node& body = _parts.buttonSpendContent;
    // One cycle lasts 2.4 s: 2 s of rest, 200 ms up and 200 ms down. The particles start at 1.6 s,
    // which is 600 ms before the peak at 2.2 s.
    _callToActionSequence = Sequence(*this)
                                .AppendInterval(kPulsePause)
                                .Append(Tween::Scale(body, kPulseScale, kPulseHalf).SetEase(Ease::OutQuad))
                                .Append(Tween::Scale(body, 1, kPulseHalf).SetEase(Ease::InQuad));
    // They draw in towards the button, and arrive as it swells.
    for (ParticleEmitter* particles : _parts.pulseParticles)
        _callToActionSequence.InsertCallback(kPulsePause - 2 * kPulseHalf, [particles] { particles->Play(); });
    _callToActionSequence.SetLoops(kForever);
}

void UIButton_HarmonyGroveSpendTiles::StopCallToActionAnimation(bool immediately) {
    _callToActionSequence.Kill();
    // The settling tween below isn't part of the sequence, so killing the sequence alone would
    // leave an earlier one running on the body.
    Tween::KillAll(_parts.buttonSpendContent);
    if (immediately)
        _parts.buttonSpendContent.SetLocalScale(1);
    else
        Tween::Scale(_parts.buttonSpendContent, 1, kPulseSettleDuration);
}

Task<> UIButton_HarmonyGroveSpendTiles::EmitSpendParticles(int count) {
    // The effect is moved before anything is emitted. Without an active building it stays where it
    // was last put.
    if (const UIView_HarmonyGroveExpansion* view = _parts.camera.GetActiveExpansionView())
        _parts.VFX_BuildingUpgrade.SetWorldPosition(view->MidPoint().WorldPosition());
    // The particles suggest the amount and don't count it: 25 tiles give three bursts of 8, and 2
    // tiles give two bursts of 1.
    const int burst = std::max(count / kMaxBurstsPerSpend, 1);
    for (int i = 0; i < std::min(count, kMaxBurstsPerSpend); ++i) {
        for (ParticleEmitter* particles : _parts.spendParticles)
            particles->Emit(burst);
        co_await Delay(kBurstInterval);
    }
}

/// It keeps out of the celebration.
Task<> UIButton_HarmonyGroveSpendTiles::OnExpansionCompleted() {
    _parts.descriptionView.HideDescriptionView();
    Tween::KillAll(_parts.canvasGroup);
    Tween::Fade(_parts.canvasGroup, 0, kSpendButtonFadeDuration);
    // Presses are refused from the start of the fade, not from its end, so no new spending can
    // begin on a button that is vanishing.
    _parts.canvasGroup.blocksRaycasts = false;
    co_await Delay(kSpendButtonAbsence);
    // Refreshed while the button is still transparent, so it returns with the ring of the
    // expansion that is current by then.
    ReloadCounterView();
    Tween::Fade(_parts.canvasGroup, 1, kSpendButtonFadeDuration);
    _parts.canvasGroup.blocksRaycasts = true;
}

} // namespace zolvane
