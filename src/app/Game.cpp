#include "app/Game.h"

#include "shell/loading/SplashScreen.h"

namespace zolvane {

namespace {
constexpr const char* kTitle = "Zolvane";

Task<> BuildLoadingScene(Scene& scene) {
    BuildSplashScreen(scene.CanvasRoot());
    return {};
}
} // namespace

Game::Game(const Options& options) : engine(kTitle, options.engine), services(engine, options) {
    engine.scenes.Load("Loading", BuildLoadingScene);
    framework.initializer.MainInitHandled.Subscribe(interface, [this] {
        engine.scenes.Load("Main", [this](Scene& scene) { return interface.BuildMainScene(scene); });
    });
    framework.initializer.MainInit.Invoke();
}

Game::~Game() {
    engine.TearDown();
}

} // namespace zolvane
