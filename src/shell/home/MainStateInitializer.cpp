/*
 * Starts the music when the scene is ready, then opens either a level or the home screen.
 * Activations of the home screen refresh the top bar, announce the screen and keep the play area
 * under its limit. `_firstTransitionToHome` ties the two together by marking the opening that
 * follows launch.
 */
#include "shell/home/MainStateInitializer.h"

#include "engine/core/Waits.h"
#include "engine/scene/Scene.h"
#include "framework/conditions/Condition_IsFirstGame.h"
#include "framework/remote/BoolVariable_Configurable.h"
#include "framework/ui/UIState.h"
#include "gameplay/flow/GameplayManager.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace zolvane {

MainStateInitializer::MainStateInitializer(Node& node, const Parts& parts, const References& references)
    : UIBehaviour_Component(node), _parts(parts), _references(references) {
    StartWithScene();
}

// `Start` would not do: it never comes while the home screen is closed.
Task<> MainStateInitializer::StartWithScene() {
    // The constructor starts this task while the home screen is still being put together, so it
    // first yields a frame.
    co_await NextFrame();
    co_await Until([this] { return GetNode().GetScene().Root().IsActiveInHierarchy(); });
    _music.Play();
    EnterFirstScreen();
}

void MainStateInitializer::EnterFirstScreen() {
    const bool isFirstGame = _references.conditionIsFirstGame.IsValid();
    if (isFirstGame)
        _references.analyticsHandler.SendFtueEvent("first_home_menu");
    if (isFirstGame && _references.firstLaunchToGameplayConfig.Value()) {
        // With the flag cleared, coming back from this level counts as a return: the enter sound
        // plays and the top bar is shown.
        _firstTransitionToHome = false;
        _references.gameplayManager.StartGame({GameType::Progression, "home"});
        return;
    }
    _references.mainState.Activate();
    if (_references.harmonyGroveHandler.IsUpgradeDue())
        _references.harmonyGroveHandler.ShowHarmonyGrove(true, false);
    else
        _splashToHomeAudioData.Play();
}

void MainStateInitializer::Activated() {
    UIBehaviour_Component::Activated();
    // While the screen is open, a change of level positions the play area again. `Deactivated`
    // removes the same subscription.
    _references.playerLevelVariable.Subscribe(this, &MainStateInitializer::ReloadView);
    if (!_firstTransitionToHome)
        _homeAudioData.Play();
    _parts.topBarButtons.SetActive(!(_firstTransitionToHome && _references.conditionIsFirstGame.IsValid()));
    // Cleared after the sound and the top bar have both read it.
    _firstTransitionToHome = false;
    _references.onMainScreenShownEvent.Invoke();
    ReloadView();
}

void MainStateInitializer::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.playerLevelVariable.Unsubscribe(this, &MainStateInitializer::ReloadView);
}

void MainStateInitializer::ReloadView() {
    // By then the layout has settled.
    CallNextFrame(*this, [this] { ReloadPlayButtonAreaPosition(); });
}

void MainStateInitializer::ReloadPlayButtonAreaPosition() {
    // Negative when the top view is above the limit. With the limit at 100 and the view at 130,
    // room is -30 and the area drops by 30. A positive room moves nothing.
    const float room = _parts.playButtonsTopLimitView.WorldPosition().y - _parts.playButtonsTopView.WorldPosition().y;
    if (room < 0)
        _parts.playButtonsArea.SetWorldPosition(_parts.playButtonsArea.WorldPosition() + Vec3(0, room, 0));
}

} // namespace zolvane
