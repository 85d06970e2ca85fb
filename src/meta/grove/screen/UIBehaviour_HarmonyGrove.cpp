/*
 * Runs the open grove screen: which buttons show, where the camera looks, and what follows when an
 * expansion or an upgrade is completed. Opening subscribes to the handler and to state changes,
 * then snaps to the active expansion and fades the controls in; closing undoes this. Completed
 * expansions start a celebration that holds input, and chests that fall due meanwhile wait for its
 * end. Once back on the main state with no upgrade due, it may start the next level by itself.
 */
#include "meta/grove/screen/UIBehaviour_HarmonyGrove.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "framework/ui/UISystem.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/map/MoveAndScale.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"
#include "meta/grove/screen/GroveCamera.h"
#include "meta/grove/screen/UIVIew_HarmonyGroveCompletion.h"
#include "meta/grove/screen/UIVIew_HarmonyGroveRibbon.h"
#include "shell/helpers/AttributionChanges.h"

namespace zolvane {

namespace {
constexpr Seconds kAppearanceDuration = 300ms;
// The zoom starts after 300 ms and ends at 600, while the controls fade in from 100 to 400.
constexpr Seconds kAppearanceZoomDelay = 300ms;
constexpr Seconds kAppearanceFadeDelay = 100ms;
constexpr Seconds kCelebrationDelay = 500ms;
constexpr Seconds kCelebrationDuration = 2s;
constexpr Seconds kZoomOutDelay = 500ms;
constexpr Seconds kZoomOutDuration = 500ms;
} // namespace

UIBehaviour_HarmonyGrove::UIBehaviour_HarmonyGrove(Node& node, ScreenSetup setup, const References& references,
                                                   const Parts& parts)
    : UIBehaviour(node, std::move(setup)), _references(references), _parts(parts) {
    SubscribeToAttributionChanges(references.attributionDataVariable, *this, [this] {
        // This subscription is made once and also fires while the screen is closed, when there is
        // nothing to refresh.
        if (IsOpen())
            ReloadView();
    });
}

void UIBehaviour_HarmonyGrove::ActivateContent() {
    UIBehaviour::ActivateContent();
    _harmonyGroveHandler.OnExpansionCompletedEvent.Subscribe(this, &UIBehaviour_HarmonyGrove::OnExpansionCompleted);
    uiSystem.onStateChanged.Subscribe(*this, [this](const UIStateBase& state, bool) { OnUiStateChanged(state); });
    ReloadView();
    AnimateAppearance();
    Input::Current().SetMultiTouchEnabled(true);
}

void UIBehaviour_HarmonyGrove::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    _harmonyGroveHandler.OnExpansionCompletedEvent.UnsubscribeAll(*this);
    uiSystem.onStateChanged.UnsubscribeAll(*this);
    // They sort above the map, and so would show through the screen that fades in over it.
    Tween::KillAll(_parts.uiElementsCanvasGroup);
    // The fade has to be killed first, or it would go on raising the alpha set here.
    _parts.uiElementsCanvasGroup.alpha = 0;
    Input::Current().SetMultiTouchEnabled(false);
}

void UIBehaviour_HarmonyGrove::ReloadView() {
    const bool upgrade = _harmonyGroveHandler.IsUpgradeDue();
    // An empty popup on top still counts as focus. At most one of the three main buttons shows:
    // spend if an upgrade is due, else play or continue. The back button ignores focus but stays
    // hidden while an upgrade is due.
    const bool focused = _harmonyGroveHandler.MainState().IsCurrent() || uiSystem.EmptyPopup().IsCurrent();
    const bool toAdventure = _harmonyGroveHandler.BackToAdventureMode();
    _parts.spendTilesButtonView.SetActive(focused && upgrade);
    _parts.playButtonView.SetActive(focused && !upgrade && !toAdventure);
    _parts.playAdventuresButtonView.SetActive(focused && !upgrade && toAdventure);
    _parts.backButtonView.SetActive(!upgrade && _harmonyGroveHandler.AllowBackButton());
}

void UIBehaviour_HarmonyGrove::AnimateAppearance() {
    _enterAudioData.Play();
    // The snap has to come before the zoom, because centring stops all running camera tweens and
    // would end the zoom too.
    SnapToActiveExpansion(0s);
    if (const UIView_HarmonyGroveExpansion* view = _parts.camera.GetActiveExpansionView())
        _parts.camera.Control().DoCameraZoom(view->CameraZoom(), kAppearanceDuration, kAppearanceZoomDelay);
    else
        _parts.ribbonView.Show(false);
    _parts.uiElementsCanvasGroup.alpha = 0;
    Tween::Fade(_parts.uiElementsCanvasGroup, 1, kAppearanceDuration).SetDelay(kAppearanceFadeDelay);
}

void UIBehaviour_HarmonyGrove::SnapToActiveExpansion(Seconds duration) {
    if (const UIView_HarmonyGroveExpansion* view = _parts.camera.GetActiveExpansionView()) {
        // The sign gets its target before the camera moves, since a move with no duration fires
        // OnCentred inside the call.
        _parts.expansionCompletionView.SetTargetExpansionView(*view);
        _parts.camera.CenterCameraToExpansion(*view, duration);
    }
}

/// A finished building answers a touch.
void UIBehaviour_HarmonyGrove::Update(Seconds) {
    const std::vector<Touch>& touches = Input::Current().Touches();
    // Reacts to the first frame of a single touch, so a pinch with two fingers sets nothing off.
    if (!IsOpen() || touches.size() != 1 || touches.front().phase != TouchPhase::Began)
        return;
    if (UIView_HarmonyGroveExpansion* view = _parts.camera.GetExpansionForRay(touches.front().position))
        view->PlaySpecialAnimation();
}

void UIBehaviour_HarmonyGrove::OnExpansionCompleted() {
    // The chest is recorded before the animation restarts. If a second expansion completes during
    // the first one's celebration, that celebration is cut short, but both chests are kept.
    _chests.OnExpansionCompleted();
    _celebration.Cancel();
    _celebration = ExpansionCompletedAnimation();
}

Task<> UIBehaviour_HarmonyGrove::ExpansionCompletedAnimation() {
    // Input is held through all three waits, 0.5 + 2 + 0.5 seconds, so the player cannot move the
    // camera or spend meanwhile. It is released before the chests open, as they need taps.
    auto blocker = _references.inputsHandler.Hold("animate_harmony_grove_expansion_completed");
    co_await Delay(kCelebrationDelay);
    CelebrateCompletedExpansion();
    co_await Delay(kCelebrationDuration);
    SnapToActiveExpansion(GroveCamera::kGlideDuration);
    co_await Delay(GroveCamera::kGlideDuration);
    blocker.Release();
    // The exchange comes first in the condition, so the waiting flag is cleared whichever side
    // opens the chests. With no expansion left to complete, they open even if nothing was waiting.
    if (std::exchange(_isChestWaiting, false) || !_harmonyGroveHandler.HasUncompletedExpansion())
        OpenChests();
}

void UIBehaviour_HarmonyGrove::CelebrateCompletedExpansion() {
    _parts.expansionCompletionView.SetVisible(false);
    // By now the completed expansion is the handler's previous one. If it has no view on the map,
    // the sound still plays, without fireworks.
    const HarmonyGroveHandler::Expansion* completed = _harmonyGroveHandler.PreviousExpansion();
    if (UIView_HarmonyGroveExpansion* view = completed ? _parts.camera.GetExpansionView(completed->id) : nullptr) {
        view->AnimateCompleted();
        _parts.VFXBuildingUnlocked.GetNode().SetWorldPosition(view->MidPoint().WorldPosition());
        _parts.VFXBuildingUnlocked.Play();
    }
    _fireworkAudioData.Play();
}

void UIBehaviour_HarmonyGrove::OnAllTilesSpent() {
    // At once, it would hide the celebration behind a chest that takes no taps, and the last one would come twice.
    if (_celebration.IsRunning())
        _isChestWaiting = true;
    else
        OpenChests();
}

void UIBehaviour_HarmonyGrove::OpenChests() {
    _chests.Open();
    // The buttons are worked out afresh, now that the upgrade has been paid out.
    ReloadView();
}

void UIBehaviour_HarmonyGrove::OnUiStateChanged(const UIStateBase& state) {
    // Another chest, say, has opened before the level could start.
    _automaticStart.Cancel();
    // Some other popup may close before the tiles are spent.
    if (&state == &_harmonyGroveHandler.MainState() && _harmonyGroveHandler.FlowConfig().enable_auto_next_level &&
        !_harmonyGroveHandler.IsUpgradeDue())
        _automaticStart = StartNextLevelAutomatically();
    else
        ReloadView();
}

Task<> UIBehaviour_HarmonyGrove::StartNextLevelAutomatically() {
    auto blocker = _references.inputsHandler.Hold("start_next_level_automatically");
    MoveAndScale& control = _parts.camera.Control();
    control.DoCameraZoomUnNormalized(control.MinCameraZoom(), kZoomOutDuration, kZoomOutDelay);
    // Waits for the delay and the zoom together, 1 second, so that the level starts from the
    // widest view.
    co_await Delay(kZoomOutDelay + kZoomOutDuration);
    blocker.Release();
    // The level's own change of state is no reason to cancel this.
    _automaticStart = {};
    PlayNextLevel();
}

void UIBehaviour_HarmonyGrove::PlayNextLevel() {
    _references.gameplayManager.PlayProgression("harmony");
}

} // namespace zolvane
