/*
 * Turns presses on the button into portions of tiles paid into the current expansion. A press
 * starts either a growing stream that lasts while the finger stays down, or one pour of everything
 * that can be spent. Both feed AnimateSpendTiles(), which launches a portion, and SpendOnLanding()
 * charges the handler for it 300 ms later. The two sides share _tilesCountInProgress:
 * SpendableTiles() subtracts it, so tiles already in the air aren't offered a second time.
 */
#include "meta/grove/screen/UIButton_HarmonyGroveSpendTiles.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/PointerTarget.h"
#include "gameplay/input/InputsHandler.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/screen/GroveCamera.h"
#include "meta/grove/screen/HoldLongerBubble.h"
#include "meta/grove/screen/UIBehaviour_HarmonyGrove.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <cmath>

namespace zolvane {

namespace {

// A hold starts with this share of the price and grows by this factor, so any price takes about 65 steps.
constexpr double kSpendStartCoef = 0.0002;
constexpr double kSpendStepCoef = 1.1;
// At this pace 65 steps last about two seconds. Portions are rounded up to whole tiles, so a low
// price needs fewer: 10 tiles go in 10 steps of one.
constexpr Seconds kHoldStepInterval = 30ms;
constexpr Seconds kHoldThreshold = 1s;

constexpr int kTapSteps = 50;
constexpr int kMinTapStep = 10;
constexpr Seconds kTapStepInterval = 20ms;

constexpr Seconds kTileFlightDuration = 300ms;

} // namespace

UIButton_HarmonyGroveSpendTiles::UIButton_HarmonyGroveSpendTiles(Node& node, const References& references, Parts parts)
    : UIBehaviour_Component(node), _references(references), _parts(std::move(parts)) {
    PointerTarget& button = _parts.button;
    button.OnPress.Subscribe(this, &UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonDown);
    button.OnRelease.Subscribe(this, &UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonUp);
    button.OnCancel.Subscribe(this, &UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonUp);
    button.OnClick.Subscribe(this, &UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonClicked);
    // Sliding off the button ends the press just as lifting the finger does. The release that
    // follows does nothing more, as _isButtonDown is already false by then.
    button.OnDrag.Subscribe(*this, [this](const Pointer& pointer) {
        if (!_parts.button.Intersect(pointer.world))
            OnSpendTilesButtonUp();
    });
}

UIBehaviour_HarmonyGrove& UIButton_HarmonyGroveSpendTiles::HarmonyGroveBehaviour() const {
    // A cast to a reference throws when the type doesn't match, so this button can only work under
    // a UIBehaviour_HarmonyGrove.
    return dynamic_cast<UIBehaviour_HarmonyGrove&>(*Behaviour());
}

bool UIButton_HarmonyGroveSpendTiles::IsInTapMode() const {
    return _harmonyGroveHandler.FlowConfig().button_mode_is_tap;
}

void UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonDown() {
    StopCallToActionAnimation(false);
    StopHolding();
    _isButtonDown = true;
    _isButtonHeld = false;
    _clickAudioData.Play();
    _parts.VFX_SparkleBlastMini.Play();

    if (!_harmonyGroveHandler.HasUncompletedExpansion()) {
        HarmonyGroveBehaviour().OnAllTilesSpent();
    } else if (!_harmonyGroveHandler.IsUpgradeDue()) {
        // The configuration has changed since the button was shown.
        HarmonyGroveBehaviour().ReloadView();
    } else if (_harmonyGroveHandler.TilesToCompleteCurrentExpansion() <= 0) {
        // The price is already met, so a spend of zero goes straight to the handler, with no
        // flight and no particles.
        _harmonyGroveHandler.SpendTiles(0);
    } else if (IsInTapMode()) {
        // The task isn't kept in _spendRoutine, so StopHolding() can't reach it and lifting the
        // finger doesn't cut a tap's pour short.
        SpendTilesInTapMode();
    } else {
        // The two run side by side. Spending doesn't wait for the threshold; the timer only
        // decides whether the click that ends the press still counts as a tap.
        _holdTimer = RunHoldTimer();
        _spendRoutine = SpendTilesInHoldMode();
    }
}

/// Also when the finger slides off it, or the press is cancelled.
void UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonUp() {
    if (!std::exchange(_isButtonDown, false))
        return;
    StopHolding();
    ShowCallToActionAnimation();
}

void UIButton_HarmonyGroveSpendTiles::OnSpendTilesButtonClicked() {
    // RunHoldTimer() sets this after one second, so the click at the end of a long press sends no
    // tap events and shows no bubble.
    if (_isButtonHeld)
        return;
    AnalyticsHandler& analytics = _references.analyticsHandler;
    analytics.SendFtueEvent("tap_hg_button");
    analytics.SendHarmonyGroveActionEvent("hold_button_tapped");
    if (!IsInTapMode() && _parts.descriptionView.OnShortTap(_harmonyGroveHandler.Data().TotalTilesSpent > 0)) {
        analytics.SendFtueEvent("hold_longer_bubble");
        analytics.SendHarmonyGroveActionEvent("hold_longer_popup_shown");
    }
}

void UIButton_HarmonyGroveSpendTiles::StopHolding() {
    // This stops new portions only. Those already launched run in their own SpendOnLanding()
    // tasks, which aren't held here.
    _spendRoutine.Cancel();
    _holdTimer.Cancel();
}

Task<> UIButton_HarmonyGroveSpendTiles::RunHoldTimer() {
    co_await Delay(kHoldThreshold);
    _isButtonHeld = true;
    _references.analyticsHandler.SendFtueEvent("hold_hg_button");
    _references.analyticsHandler.SendHarmonyGroveActionEvent("hold_button_holded");
    _parts.descriptionView.HideDescriptionView();
}

Task<> UIButton_HarmonyGroveSpendTiles::SpendTilesInHoldMode() {
    HarmonyGroveBehaviour().SnapToActiveExpansion(GroveCamera::kGlideDuration);
    // A copy, because a landing portion may complete the expansion while this routine waits, and
    // the loop must still compare against the one it began with.
    const std::string id = _harmonyGroveHandler.CurrentExpansion()->id;
    double step = kSpendStartCoef * _harmonyGroveHandler.CurrentExpansion()->tiles_required;
    if (SpendableTiles() > 0)
        _references.analyticsHandler.SendHarmonyGroveActionEvent("tiles_consumed");

    // The next expansion takes a new press.
    while (SpendableTiles() > 0 && _harmonyGroveHandler.IsCurrentExpansion(id)) {
        // The loop condition keeps SpendableTiles() at 1 or more, which std::clamp needs for its
        // upper bound. For a price of 12000 the step runs 2.4, 2.64, 2.904, 3.19, so the portions
        // are 3, 3, 3 and 4 tiles.
        AnimateSpendTiles(static_cast<int>(std::clamp<double>(std::ceil(step), 1, SpendableTiles())));
        step *= kSpendStepCoef;
        co_await Delay(kHoldStepInterval);
    }
    _parts.descriptionView.HideDescriptionView();
}

Task<> UIButton_HarmonyGroveSpendTiles::SpendTilesInTapMode() {
    _parts.descriptionView.HideDescriptionView();
    HarmonyGroveBehaviour().SnapToActiveExpansion(GroveCamera::kGlideDuration);
    int total = SpendableTiles();
    if (total <= 0)
        co_return;

    // Kept in a local so that it lasts across each wait of the loop, until the coroutine ends.
    const auto blocker = _references.inputsHandler.Hold("spend_hg_tiles");
    _references.analyticsHandler.SendHarmonyGroveActionEvent("tiles_consumed");
    // A total of 1230 gives steps of 24: 51 full portions and a last one of 6. A total of 35 falls
    // back to the minimum step and goes as 10, 10, 10 and 5.
    const int step = std::max(kMinTapStep, total / kTapSteps);
    for (; total > 0; total -= step) {
        AnimateSpendTiles(std::min(step, total));
        co_await Delay(kTapStepInterval);
    }
}

int UIButton_HarmonyGroveSpendTiles::SpendableTiles() const {
    // With 500 in stock, 300 still to pay and 120 in flight, 180 can be launched.
    return std::min(_harmonyGroveHandler.TilesCount(), _harmonyGroveHandler.TilesToCompleteCurrentExpansion()) -
           _tilesCountInProgress;
}

void UIButton_HarmonyGroveSpendTiles::AnimateSpendTiles(int count) {
    SpendOnLanding(count);
    HarmonyGroveBehaviour().SnapToActiveExpansion(GroveCamera::kGlideDuration);
    EmitSpendParticles(count);
}

Task<> UIButton_HarmonyGroveSpendTiles::SpendOnLanding(int count) {
    // Counted before the wait, so the next portion is measured against what is really left.
    _tilesCountInProgress += count;
    co_await Delay(kTileFlightDuration);
    _harmonyGroveHandler.SpendTiles(count);
    _tilesCountInProgress -= count;
    // Only the landing that empties the stock with nothing else in flight reports it. An expansion
    // completed with tiles to spare doesn't pass through here.
    if (_harmonyGroveHandler.TilesCount() == 0 && _tilesCountInProgress == 0)
        HarmonyGroveBehaviour().OnAllTilesSpent();
}

} // namespace zolvane
