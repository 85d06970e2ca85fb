/*
 * Builds the engine's parts and drives them through each frame: loaded scenes are activated, input
 * is read, scenes update, and the result is batched for the renderer. `Run` adds the window's
 * side, namely events, pacing and presenting, while `RunFrame` can be called without a window.
 * Tearing down ends running activities before the scenes are emptied.
 */
#include "engine/Engine.h"

#include "engine/assets/Background.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Speakers.h"

#include <thread>

namespace zolvane {

namespace {
Screen FixedScreen(const EngineOptions& options) {
    return options.size ? Screen{*options.size} : Screen{};
}

std::unique_ptr<Window> OpenWindow(const char* title, const EngineOptions& options) {
    if (options.display == Display::None)
        return nullptr;
    // No size was given to a window here means no fixed size either, but pixels off screen need
    // definite dimensions, which `FixedScreen` supplies.
    if (options.display == Display::OffScreen)
        return std::make_unique<Window>(title, Window::Kind::OffScreen, FixedScreen(options).pixels);
    return std::make_unique<Window>(title, Window::Kind::OnScreen, options.size);
}

/// Opening a sound device can take longer than everything else before the first frame.
Task<> OpenSpeakers(Owner& owner, Audio& audio) {
    // Waiting one frame keeps the device from holding up the first picture; the opening itself
    // then runs in the background.
    co_await NextFrame();
    std::unique_ptr<Speakers> speakers = co_await RunInBackground<std::unique_ptr<Speakers>>(owner, Speakers::Open);
    if (speakers)
        audio.Attach(std::move(speakers));
    else
        kCoreLog.Info("There is no sound device; playing in silence");
}
} // namespace

// `input` is built before `scenes`, so its callback must not be called until construction has
// passed both. It captures `this` and looks the scenes up at each call.
Engine::Engine(const char* title, const EngineOptions& options)
    : log(options.console), runtime(options.now, options.randomSeed),
      preferences(options.dataDirectory.empty() ? Preferences() : Preferences(options.dataDirectory)),
      window(OpenWindow(title, options)), renderer(window ? MakeGlBackend() : MakeNullBackend()), atlases(assets),
      audio(assets), input([this] { return scenes.OnScreen(); }) {
    if (options.verbose)
        log.SetMinimum(LogSeverity::Debug);
    SetScreen(options.display == Display::Window ? Screen{window->PixelSize()} : FixedScreen(options));
    // Art that is loaded before the first frame takes its resolution from the renderer's last screen.
    Batch();

    application.OnPause.Subscribe(_owner, [this] {
        kCoreLog.Debug("Paused");
        input.CancelTouches();
        audio.Hold();
    });
    application.OnResume.Subscribe(_owner, [this] {
        kCoreLog.Debug("Resumed");
        audio.Release();
    });
}

// Runs while the members still exist, since flows and components may refer to them. It does not
// call `Quit`, so listeners of `OnQuit` hear nothing from here.
Engine::~Engine() {
    TearDown();
}

// Needs a window, so it cannot be used with `Display::None`.
void Engine::Run() {
    EventPump events(*window, application, input);
    FramePacer pacer;
    OpenSpeakers(_owner, audio);

    for (events.Pump(); !application.IsQuitRequested(); events.Pump()) {
        // A paused turn skips the whole frame: no scene updates and nothing is presented. Only
        // `OnPausedTick` is raised.
        if (application.IsPaused()) {
            events.Wait();
            kCoreLog.Guard([&] { application.OnPausedTick.Invoke(); });
            pacer.Reset();
            continue;
        }
        // Read every frame, so a resized window reaches the scenes before they update.
        SetScreen({window->PixelSize()});
        RunFrame(pacer.BeginFrame(std::chrono::steady_clock::now()));
        renderer.Present();
        window->Present();
        if (Clock::Current().FrameCount() == 1)
            kCoreLog.Debug("The first frame is on screen");
        std::this_thread::sleep_until(pacer.NextFrameDue());
    }
    Quit();
}

void Engine::RunFrame(Seconds deltaTime) {
    runtime.BeginFrame(deltaTime);
    kCoreLog.Guard([&] { scenes.ActivateLoaded(); });
    kCoreLog.Guard([&] { input.Update(); });
    kCoreLog.Guard([&] { OnFrame.Invoke(); });
    for (Scene* scene : scenes.OnScreen())
        scene->Update();
    // Runs between the two passes, so `LateUpdate` sees what the activities changed in this frame,
    // and the batch at the end contains both.
    runtime.Update();
    for (Scene* scene : scenes.OnScreen())
        scene->LateUpdate();
    runtime.EndFrame();
    Batch();
}

// Batches again, so changes made since the last frame are in the picture.
Bitmap Engine::Screenshot() {
    Batch();
    return renderer.Screenshot();
}

void Engine::Quit() {
    kCoreLog.Guard([&] { application.OnQuit.Invoke(); });
    preferences.Flush();
}

void Engine::TearDown() {
    runtime.AbandonActivities();
    scenes.Clear();
    // Components may have started more on their way out.
    runtime.AbandonActivities();
}

void Engine::SetScreen(const Screen& screen) {
    // `Run` calls this every frame; the comparison spares the scenes a screen change when the
    // pixel size is the same.
    if (screen.pixels != scenes.Current().GetScreen().pixels)
        scenes.SetScreen(screen);
}

void Engine::Batch() {
    DrawQueue& queue = renderer.BeginFrame(scenes.Current().GetScreen());
    for (Scene* scene : scenes.OnScreen())
        kCoreLog.Guard([&] { scene->Draw(queue); });
    renderer.EndFrame();
}

} // namespace zolvane
