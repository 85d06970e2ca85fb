#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zolvane {

/// The progress of a scene that loads in the background.
struct SceneLoad {
    bool isBuilt = false;
    /// Until this is set, the scene stays asleep behind the one on screen.
    bool allowActivation = false;
};

/// The scene on screen, the one that is to replace it, and the overlay above both.
class SceneManager : public Owner {
public:
    /// Fills a sleeping scene. It may be a flow that takes its time; otherwise it returns an empty task.
    using Builder = std::function<Task<>(Scene&)>;

    SceneManager();
    ~SceneManager() override;

    /// The scene on screen. At first it is an empty one.
    Scene& Current() { return *_current; }
    /// For whatever covers the game, such as an ad. It runs on while the game's timeline is held.
    Scene& Overlay() { return *_overlay; }

    /// Both, back to front.
    std::vector<Scene*> OnScreen() const { return {_current.get(), _overlay.get()}; }

    /// Builds a scene, and lets it replace the current one at the start of the first frame that finds it built and
    /// allowed. If the builder fails, that is logged and the current scene stays. A load under way is dropped.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string name, Builder builder);
    /// The same, with its activation allowed from the start.
    void Load(std::string name, Builder builder);

    /// Destroys all that the scenes hold, and drops a load under way.
    void Clear();

    void SetScreen(const Screen& screen);
    /// Called between frames, when none of the outgoing scene's code is running.
    void ActivateLoaded();

private:
    Task<> Build(Builder builder);

    std::unique_ptr<Scene> _current;
    std::unique_ptr<Scene> _overlay;
    std::unique_ptr<Scene> _incoming;
    std::shared_ptr<SceneLoad> _load;
};

} // namespace zolvane
