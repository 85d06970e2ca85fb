/*
 * Carries the game from the splash to the main scene in one coroutine. It waits for the
 * initialized event, on a first game possibly for the themes too, then has the main scene built in
 * the background and activates it. The event handler and the coroutine meet in
 * `_initializersFired`, so the event may come before or after the wait begins.
 */
#include "shell/loading/LoadingManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "framework/conditions/Condition_IsFirstGame.h"
#include "framework/remote/BoolVariable_Configurable.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace zolvane {

namespace {

constexpr Logger kLoadingLog{"Loading"};
constexpr Seconds kActivationDelay = 0.35s;
constexpr Seconds kLongestThemesWait = 5s;
constexpr Seconds kSplashFade = 0.5s;

/// Lets a picture of the outgoing scene melt away, so that the window never shows empty while the first screen opens.
void FadeOutOver(Scene& overlay, Scene& outgoing) {
    Node& node = overlay.CanvasRoot().AddChild("Afterimage").Stretch();
    auto& picture = node.Add<Image>(Renderer::Current().Capture(outgoing));
    // The node removes itself once transparent, so nothing has to keep track of it.
    Tween::Fade(picture, 0, kSplashFade).SetEase(Ease::InQuad).OnComplete([&node] { node.Destroy(); });
}

} // namespace

LoadingManager::LoadingManager(Node& node, References references)
    : Component(node), _references(std::move(references)) {
    _references.onMainInitialized.Subscribe(this, &LoadingManager::HandleOnInitializeCompleted);
    Input::Current().SetMultiTouchEnabled(false);
}

void LoadingManager::HandleOnInitializeCompleted() {
    _initializersFired = true;
    if (_references.conditionIsFirstGame.IsValid())
        _references.analyticsHandler.SendFtueEvent("first_app_start");
}

Task<> LoadingManager::LoadYourAsyncScene() {
    co_await Until([this] { return _initializersFired; });
    if (_references.conditionIsFirstGame.IsValid() && _references.firstLaunchToGameplayConfig.Value())
        co_await WaitForThemes();

    const std::shared_ptr<SceneLoad> load = _references.scenes.LoadInBackground("Main", _references.buildMainScene);
    // A lower bound, not an addition: a scene built after 0.2 s still waits for 0.35 s, while one
    // that takes 2 s goes on as soon as it is built.
    co_await Delay(kActivationDelay);
    co_await Until([&load] { return load->isBuilt; });
    // The capture comes before activation, while the outgoing scene is still there to be pictured.
    FadeOutOver(_references.scenes.Overlay(), GetNode().GetScene());
    load->allowActivation = true;
}

Task<> LoadingManager::WaitForThemes() {
    const Elapsed start = Clock::Current().SinceStart();
    co_await Until([this, start] {
        return _references.areThemesInitialized() || Clock::Current().SinceStart() - start >= kLongestThemesWait;
    });
    // The wait ends for either of two reasons, so the themes are asked about again.
    if (!_references.areThemesInitialized())
        kLoadingLog.Warning("The theme is still loading: going on without it");
}

} // namespace zolvane
