/*
 * Plays a whole `Game` from code: input goes into the engine, then `RunFrame` advances it by one
 * fixed step, measures the cost and notices a request to quit. Taps on a named control or a tile
 * are first turned into a position and then go through `MoveFinger` like any other touch. Input
 * and `WaitUntil` begin with `RequireRunning`, so after quitting or while paused they throw
 * instead of running a frame.
 */
#include "app/drive/Driver.h"

#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/UIView_Tile.h"

#include <ctime>

namespace zolvane {

namespace {
constexpr int kTappingFinger = 0;

Options OnVirtualClock(Options options) {
    // A start time that was given is kept as it is. The present loses its fraction of a second:
    // 12:00:00.7 becomes 12:00:00.
    if (!options.engine.now)
        options.engine.now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return options;
}

/// Unlike a wall clock it leaves out other processes, and our own waits for worker threads and servers.
Elapsed ThreadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

long long FramesIn(Elapsed span) {
    // Rounded to the nearest frame: at 60 a second, 0.02 s is 1.2 frames and so one, and 0.005 s
    // is none.
    return std::llround(span.count() * kFramesPerSecond);
}
} // namespace

Driver::Driver(Options options) : _game(OnVirtualClock(std::move(options))) {
    // Goes straight to the engine, so this first frame is not counted in the statistics.
    _engine.RunFrame(kFrameTime);
}

void Driver::Wait(Elapsed span) {
    // `WaitUntil` would throw while paused, so the time is skipped instead. Otherwise a condition
    // that never holds makes the limit the length of the wait, unless the game quits before.
    if (_engine.application.IsPaused())
        Skip(span);
    else
        WaitUntil([] { return false; }, span);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Elapsed limit) {
    RequireRunning();
    // The condition is tested before each frame and once more after the last. One that already
    // holds costs no frame, and a limit of 3 frames allows 4 tests.
    for (long long left = FramesIn(limit); !condition(); --left) {
        if (left <= 0 || _hasQuit)
            return false;
        RunFrame();
    }
    return true;
}

void Driver::Skip(Elapsed span) {
    Clock::Current().Skip(span);
    // A paused application runs no frame in which it could see the new time, so it is told by this
    // event.
    if (_engine.application.IsPaused())
        _engine.application.OnPausedTick.Invoke();
}

void Driver::Tap(Vec2 position) {
    MoveFinger(kTappingFinger, FingerAction::Down, position);
    // The game may quit in the frame of the touch down, and then lifting the finger would throw.
    if (!_hasQuit)
        MoveFinger(kTappingFinger, FingerAction::Up, position);
}

void Driver::TapControl(std::string_view name) {
    const std::vector<ReachableControl> controls = Controls();
    // If several controls share the name, the first in the list is tapped.
    const auto found = std::ranges::find(controls, name, &ReachableControl::name);
    if (found == controls.end())
        throw CommandError(fmt::format("no control named \"{}\" can be reached", name));
    Tap(found->position);
}

void Driver::TapTile(int id) {
    const std::optional<GameScreen>& screen = _game.gameplay.screen;
    UIView_Tile* view = screen && screen->board.IsActive() ? screen->board.GetTileView(id) : nullptr;
    // A tile that has gone to the stock is refused just like an id that has no view.
    if (!view || view->Tile()->IsInStock())
        throw CommandError(fmt::format("no tile with the id {} is on screen", id));
    if (const std::optional<Vec2> point = FindTapPoint(_engine.scenes.OnScreen(), view->Collider())) {
        Tap(*point);
        return;
    }
    // Behind a popup or the input blocker the tap is swallowed, as a finger's would be. It never takes another tile.
    const Screen& window = view->GetNode().GetScene().GetScreen();
    const Vec2 centre = Camera::Fitting(window).WorldToScreen(view->GetNode().WorldPosition(), window);
    // Interface over the centre will take the tap itself. Without it the tap would land on
    // whichever tile is in front, so it is refused.
    if (!_engine.input.IsOverInterface(centre))
        throw CommandError(fmt::format("tile {} is hidden by other tiles", id));
    Tap(centre);
}

void Driver::MoveFinger(int finger, FingerAction action, Vec2 position) {
    RequireRunning();
    if (action == FingerAction::Down)
        _engine.input.TouchDown(finger, position);
    else if (action == FingerAction::Move)
        _engine.input.TouchMove(finger, position);
    else
        _engine.input.TouchUp(finger, position);
    // Every touch event gets its own frame, so a tap is down, frame, up, frame.
    RunFrame();
}

void Driver::Type(std::string_view text) {
    RequireRunning();
    // When the text is refused, Enter is not pressed and no frame runs.
    if (!_engine.input.TypeText(text))
        throw CommandError("no text field has the focus");
    _engine.input.PressKey(EditKey::Enter);
    RunFrame();
}

void Driver::Back() {
    RequireRunning();
    kCoreLog.Guard([&] { _engine.application.OnBackKey.Invoke(); });
    RunFrame();
}

void Driver::Pause() {
    // Focus goes before the pause and comes back after it in `Resume`. Neither method runs a
    // frame.
    kCoreLog.Guard([&] { _engine.application.SetFocus(false); });
    kCoreLog.Guard([&] { _engine.application.SetPaused(true); });
}

void Driver::Resume() {
    kCoreLog.Guard([&] { _engine.application.SetPaused(false); });
    kCoreLog.Guard([&] { _engine.application.SetFocus(true); });
}

void Driver::Quit() {
    // The flag is set before the engine is told, so `_engine.Quit` runs once at most, even if
    // quitting leads back here.
    if (!std::exchange(_hasQuit, true))
        _engine.Quit();
}

std::vector<ReachableControl> Driver::Controls() const {
    return ListControls(_engine.scenes.OnScreen());
}

std::vector<VisibleText> Driver::Texts() const {
    return ListTexts(_engine.scenes.OnScreen());
}

void Driver::WriteScreenshot(const std::filesystem::path& file) {
    if (!_engine.renderer.HasPixels())
        throw CommandError("this run draws no pixels");
    _engine.Screenshot().WritePng(file);
}

void Driver::RunFrame() {
    const Elapsed start = ThreadCpuTime();
    _engine.RunFrame(kFrameTime);
    _stats.Add(ThreadCpuTime() - start, _engine.renderer.DrawCalls());
    // Looked at after each frame, so that `WaitUntil` and `Tap` find `_hasQuit` up to date when
    // they decide whether to go on.
    if (_engine.application.IsQuitRequested())
        Quit();
}

void Driver::Set(std::string_view key, std::string_view text) {
    Variable& variable = FindVariable(key);
    try {
        variable.SetText(std::string(text));
    } catch (const std::exception& error) {
        // As a `CommandError` the message gets the command's usage in front of it. The throw also
        // leaves before `saveNow`, so a refused text triggers no save.
        throw CommandError(error.what());
    }
    _game.framework.saveNow.Invoke();
}

Variable& Driver::FindVariable(std::string_view key) const {
    Variable* variable = _game.framework.gameData.Find(key);
    if (!variable)
        throw CommandError(fmt::format("no saved variable has the key \"{}\"", key));
    return *variable;
}

void Driver::RequireRunning() const {
    // Tested first, so a game that quit while paused is reported as having quit.
    if (_hasQuit)
        throw CommandError("the game has quit");
    if (_engine.application.IsPaused())
        throw CommandError("the application is paused");
}

} // namespace zolvane
