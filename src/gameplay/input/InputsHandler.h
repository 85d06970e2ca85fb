#pragma once

#include "framework/variables/ScopedProcess.h"

#include <string>

namespace zolvane {

class UIStateBase;
class UISystem;

/// The name of the node that holds the debug buttons, over which tiles take no taps.
inline constexpr const char* kDebugButtonsTag = "DebugButtons";

/// Says whether the player may tap tiles and use power-ups now.
class InputsHandler : public Owner {
public:
    InputsHandler(UISystem& uiSystem, ProcessesVariable& globalInputBlockProcesses, const UIStateBase& gameState);

    /// Blocks input for as long as the result lives. A flow that keeps it in a local lets go on every way out.
    [[nodiscard]] ScopedProcess Hold(std::string process) { return {_globalInputBlockProcesses, std::move(process)}; }

    void AddBlockerProcess(const std::string& process, int value = 1);
    void RemoveBlockerProcess(const std::string& process, int value = 1);
    bool HasProcess(const std::string& process) const { return _globalInputBlockProcesses.Contains(process); }
    void ClearAllBlockers();

    /// It lasts until it is cleared, or until its board goes.
    void SetGameplayPausedState(bool state) { _gameplayPausedManually = state; }

    /// Another screen or a popup is in front of the board.
    bool GameplayPaused() const;
    bool GameplayBlocked() const;

    bool IsPointerOverUI() const;
    bool IsPointerOverDebug() const;

private:
    UISystem& _uiSystem;
    ProcessesVariable& _globalInputBlockProcesses;
    const UIStateBase& _gameState;
    bool _gameplayPausedManually = false;
};

} // namespace zolvane
