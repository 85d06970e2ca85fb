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

Game::Game(const Options& options) : engine(kTitle, options.engine), settings(options.settings) {
    engine.scenes.Load("Loading", BuildLoadingScene);
}

Game::~Game() {
    engine.TearDown();
}

} // namespace zolvane
