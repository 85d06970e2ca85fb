#pragma once

#include "app/Game.h"
#include "app/drive/CommandError.h"
#include "app/drive/FrameStats.h"
#include "engine/ui/Inspection.h"

namespace zolvane {

/// Plays the real game as a player would, on a virtual clock of 60 frames a second. Time passes only in its calls.
/// What cannot be done throws `CommandError`. Positions are window pixels from the top left.
///
/// Destroying it without `Quit` is like the process being killed.
class Driver {
public:
    enum class FingerAction { Down, Move, Up };

    /// Builds the game and runs its first frame. With no start time, the clock starts at the present.
    explicit Driver(Options options);

    Game& GetGame() { return _game; }

    /// While the application is paused no frames run, and only the wall clock moves.
    void Wait(Elapsed span);
    /// Runs frames until the condition holds, and returns false if that takes longer than the limit.
    bool WaitUntil(const std::function<bool()>& condition, Elapsed limit = 30s);
    void Skip(Elapsed span);

    // Each of these runs the frame or two that the game needs to take it in.
    void Tap(Vec2 position);
    void TapControl(std::string_view name);
    /// Aims at the part of the tile that shows, whether or not the rules let it be taken.
    void TapTile(int id);
    void MoveFinger(int finger, FingerAction action, Vec2 position);
    /// Types into the focused field, and submits.
    void Type(std::string_view text);
    void Back();

    void Pause();
    void Resume();
    /// As closing the window does. It also happens when the game itself asks to quit.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    /// A persisted variable's text form.
    std::string Get(std::string_view key) const { return FindVariable(key).DisplayValue(); }
    /// It is saved at once, and its listeners hear of it in the next frame. A text it cannot read changes nothing.
    void Set(std::string_view key, std::string_view text);

    std::vector<ReachableControl> Controls() const;
    std::vector<VisibleText> Texts() const;
    /// Log entries of severity Error or worse so far.
    int ErrorCount() const { return _game.engine.log.ErrorCount(); }
    void WriteScreenshot(const std::filesystem::path& file);
    FrameStats::Summary TakeStats() { return _stats.Take(); }

private:
    void RunFrame();
    void RequireRunning() const;
    Variable& FindVariable(std::string_view key) const;

    Game _game;
    Engine& _engine = _game.engine;
    FrameStats _stats;
    bool _hasQuit = false;
};

} // namespace zolvane
