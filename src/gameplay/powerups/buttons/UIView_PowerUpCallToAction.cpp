/*
 * Waits for the player to be idle and then pulses a power-up button at a steady interval. Moves,
 * tile selection, state changes and uses of this power-up all lead to SetupCallToAction, which
 * throws away the running wait and starts a new one if the conditions still hold. The wait and the
 * repeated pulses are one task, so cancelling it stops both.
 */
#include "gameplay/powerups/buttons/UIView_PowerUpCallToAction.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UISystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/powerups/buttons/PowerUpShine.h"

namespace zolvane {

namespace {

constexpr Seconds kCallPeriod = 4500ms;
// With 200 ms to open and 200 ms to close, the light is gone after 1.3 s, well before the next
// call.
constexpr Seconds kCallShineHold = 900ms;
constexpr float kCallScale = 1.1f;
constexpr Seconds kCallSwing = 300ms;
// The scaling goes forth and back in turn, so an even count leaves the face at its normal size.
constexpr int kCallSwings = 4;

} // namespace

UIView_PowerUpCallToAction::UIView_PowerUpCallToAction(Node& node, PowerUps powerUp, Node& contentView,
                                                       PowerUpShine& shineView,
                                                       const IntVariable& powerUpUsageCounterVariable,
                                                       const References& references)
    : UIBehaviour_Component(node), _powerUp(powerUp), _contentView(contentView), _shineView(shineView),
      _powerUpUsageCounterVariable(powerUpUsageCounterVariable), _references(references),
      _startingPosition(contentView.LocalPosition()) {
    constexpr auto kSetup = &UIView_PowerUpCallToAction::SetupCallToAction;
    references.boardManager.OnMoveCompletedEvent.Subscribe(this, kSetup);
    references.boardManager.OnMoveToTankCompletedEvent.Subscribe(this, kSetup);
    references.gameState.GetSystem().onStateChanged.Subscribe(this, kSetup);
    references.selectedTileIdVariable.Subscribe(this, kSetup);
    references.onGameplayReadyEvent.Subscribe(this, kSetup);
    references.powerUpsHandler.OnPowerUpUsedEvent.Subscribe(this, &UIView_PowerUpCallToAction::OnPowerUpUsedEvent);
}

void UIView_PowerUpCallToAction::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _pendingCall.Cancel();
}

void UIView_PowerUpCallToAction::SetupCallToAction() {
    // Comes before the checks, so that a call already under way also ends when they fail, and two
    // never run side by side.
    _pendingCall.Cancel();
    const CallToActionData& config = _references.callToActionConfig.Value();
    if (!IsActive() || !IsLive() || !_references.gameState.IsCurrent() || !config.enable ||
        (config.first_use_only && _powerUpUsageCounterVariable.Value() > 0))
        return;
    // Last, because the answer for the shuffle takes a whole play-out of the board.
    if (_references.powerUpsHandler.CanUsePowerUp(_powerUp, true, false))
        _pendingCall = CallAfter(std::chrono::seconds(config.time_before_showing));
}

void UIView_PowerUpCallToAction::OnPowerUpUsedEvent(PowerUps powerUp) {
    if (powerUp == _powerUp)
        SetupCallToAction();
}

Task<> UIView_PowerUpCallToAction::CallAfter(Seconds delay) {
    // The loop below has no exit of its own. It ends with the board, or when _pendingCall is
    // cancelled.
    co_await EndsWith(_references.boardManager.BoardScope());
    // With a configured wait of 5 seconds, the button pulses at 5, 9.5 and 14 seconds, and so on
    // until something restarts the wait.
    co_await Delay(delay);
    while (true) {
        ShowCallToAction();
        co_await Delay(kCallPeriod);
    }
}

void UIView_PowerUpCallToAction::ShowCallToAction() {
    _shineView.Flash(kCallShineHold);
    Tween::KillAll(_contentView);
    // The tween killed above may have left the face swollen or shifted, and the new swing must
    // start from rest.
    _contentView.SetLocalPosition(_startingPosition).SetLocalScale(1);
    Tween::Scale(_contentView, kCallScale, kCallSwing)
        .SetEase(Ease::InOutSine)
        .SetLoops(kCallSwings, LoopType::BackAndForth);
}

} // namespace zolvane
