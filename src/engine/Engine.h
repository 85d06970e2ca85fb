#pragma once

#include "engine/EngineOptions.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Input.h"

namespace zolvane {

/// Owns the engine's parts and runs them frame by frame. Whoever wires a game hands each of its classes the parts that
/// it needs, never the engine itself. One can be built after another in the same process.
class Engine {
public:
    /// Throws `StartupError`.
    Engine(const char* title, const EngineOptions& options);
    ~Engine();

    /// Runs the window at 60 frames a second until the application quits.
    void Run();

    /// Input, updates, layout and batching. It draws no pixels.
    void RunFrame(Seconds deltaTime);
    /// The scenes as they stand. Empty with `Display::None`.
    Bitmap Screenshot();

    /// Tells the game that this is the end, and saves. Destroying the engine without it is like being killed.
    void Quit();
    /// Ends every flow and tween and empties the scenes. A game calls it while all that they point at still exists.
    void TearDown();

    // Each part may use those above it.
    LogOutput log;
    Runtime runtime;
    Application application;
    Assets assets;
    Preferences preferences;
    /// Null with `Display::None`.
    const std::unique_ptr<Window> window;
    Renderer renderer;
    AtlasCache atlases;
    Typesetter typesetter;
    WebClient web;
    Audio audio;
    Input input;
    SceneManager scenes;

    /// In every frame, after input and before the scenes update, even while the game's timeline is held.
    Signal<> OnFrame;

private:
    void SetScreen(const Screen& screen);
    void Batch();

    Owner _owner;
};

} // namespace zolvane
