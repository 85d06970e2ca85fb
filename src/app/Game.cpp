/*
 * Starts the game once its parts are wired up, and takes it down again. The constructor's body
 * runs after every member is built, so the loading scene's callbacks may reach any of them. The
 * destructor's body runs before any member is destroyed, which is why the teardown stands there.
 */
#include "app/Game.h"

#include "shell/loading/LoadingManager.h"
#include "shell/loading/SplashScreen.h"

namespace zolvane {

namespace {
constexpr const char* kTitle = "Zolvane";
} // namespace

Game::Game(const Options& options) : engine(kTitle, options.engine), services(engine, options) {
    engine.scenes.Load("Loading", [this](Scene& scene) { return BuildLoadingScene(scene); });
    framework.initializer.MainInit.Invoke();
}

Game::~Game() {
    engine.TearDown();
}

Task<> Game::BuildLoadingScene(Scene& scene) {
    BuildSplashScreen(scene.CanvasRoot());
    scene.Root().Add<LoadingManager>(LoadingManager::References{
        .scenes = engine.scenes,
        .buildMainScene = [this](Scene& mainScene) { return interface.BuildMainScene(mainScene); },
        .onMainInitialized = framework.initializer.MainInitHandled,
        .areThemesInitialized = [this] { return themes.handler.IsInitialized(); },
        .analyticsHandler = analytics.handler,
        .conditionIsFirstGame = framework.isFirstGame,
        .firstLaunchToGameplayConfig = home.firstLaunchToGameplay,
    });
    return {};
}

} // namespace zolvane
