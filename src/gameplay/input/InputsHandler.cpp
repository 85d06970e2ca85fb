/*
 * Combines three sources into one answer on whether gameplay input is blocked: a manual pause
 * flag, the current UI state and a shared set of named processes. The set belongs to the caller,
 * so processes added to it elsewhere block here too. The pointer tests stand apart and do not
 * enter into GameplayBlocked.
 */
#include "gameplay/input/InputsHandler.h"

#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "framework/ui/UISystem.h"

namespace zolvane {

namespace {

// Climbs from the target to the root, so a hit on a child at any depth below the tagged node
// counts.
bool IsDebugButton(const PointerTarget* target) {
    for (const Node* node = &target->GetNode(); node; node = node->Parent())
        if (node->Name() == kDebugButtonsTag)
            return true;
    return false;
}

} // namespace

InputsHandler::InputsHandler(UISystem& uiSystem, ProcessesVariable& globalInputBlockProcesses,
                             const UIStateBase& gameState)
    : _uiSystem(uiSystem), _globalInputBlockProcesses(globalInputBlockProcesses), _gameState(gameState) {}

void InputsHandler::AddBlockerProcess(const std::string& process, int value) {
    _globalInputBlockProcesses.AddProcess(process, value);
}

void InputsHandler::RemoveBlockerProcess(const std::string& process, int value) {
    _globalInputBlockProcesses.RemoveProcess(process, value);
}

// The manual pause is not part of the set, so it outlasts this call.
void InputsHandler::ClearAllBlockers() {
    for (const std::string& process : _globalInputBlockProcesses.Names())
        RemoveBlockerProcess(process, ProcessesVariable::kAll);
}

// Paused only when neither the game state nor the empty popup is current; either one is enough to
// keep play going.
bool InputsHandler::GameplayPaused() const {
    return !_gameState.IsCurrent() && !_uiSystem.EmptyPopup().IsCurrent();
}

bool InputsHandler::GameplayBlocked() const {
    return _gameplayPausedManually || GameplayPaused() || !_globalInputBlockProcesses.IsEmpty();
}

bool InputsHandler::IsPointerOverUI() const {
    const Input& input = Input::Current();
    return !input.Touches().empty() && input.IsOverInterface(input.Touches().front().position);
}

bool InputsHandler::IsPointerOverDebug() const {
    const Input& input = Input::Current();
    const Vec2 position = input.Touches().empty() ? Vec2(0) : input.Touches().front().position;
    return std::ranges::any_of(input.TargetsAt(position), IsDebugButton);
}

} // namespace zolvane
