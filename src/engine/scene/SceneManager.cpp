/*
 * Keeps the scene on screen, an overlay and at most one scene in the making. A load fills
 * `_incoming` through the `Build` coroutine, and `ActivateLoaded` later moves it into `_current`
 * once it is both built and allowed.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Canvas.h"

#include <limits>

namespace zolvane {

SceneManager::SceneManager() {
    Clear();
}

SceneManager::~SceneManager() {
    EndActivities();
}

std::shared_ptr<SceneLoad> SceneManager::LoadInBackground(std::string name, Builder builder) {
    // The earlier flow ends first, as its builder works on the scene that is replaced here.
    EndActivities();
    _incoming = std::make_unique<Scene>(std::move(name), GetTimeline(), _current->GetScreen());
    _load = std::make_shared<SceneLoad>();
    Build(std::move(builder));
    return _load;
}

void SceneManager::Load(std::string name, Builder builder) {
    LoadInBackground(std::move(name), std::move(builder))->allowActivation = true;
}

void SceneManager::Clear() {
    EndActivities();
    // Read before the scenes are replaced, so the window size carries over. The constructor's call
    // finds no current scene and takes the default.
    const Screen screen = _current ? _current->GetScreen() : Screen{};
    _incoming.reset();
    _overlay = std::make_unique<Scene>("Overlay", Runtime::Current().OverlayTimeline(), screen);
    // The scenes share one draw queue, in which sorting counts before the order of the scenes.
    _overlay->Root().Add<Canvas>(Sorting{std::numeric_limits<int>::max()});
    _overlay->Activate();
    _current = std::make_unique<Scene>("Empty", GetTimeline(), screen);
}

void SceneManager::SetScreen(const Screen& screen) {
    for (Scene* scene : {_current.get(), _overlay.get(), _incoming.get()})
        if (scene)
            scene->SetScreen(screen);
}

void SceneManager::ActivateLoaded() {
    if (!_incoming || !_load->isBuilt || !_load->allowActivation)
        return;
    // The move destroys the outgoing scene before the new one wakes, and leaves `_incoming` null,
    // so later calls return early.
    _current = std::move(_incoming);
    _current->Activate();
}

Task<> SceneManager::Build(Builder builder) {
    co_await builder(*_incoming);
    _load->isBuilt = true;
}

} // namespace zolvane
