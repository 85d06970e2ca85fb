/*
 * Keeps a history of activated states beside the current one and announces each change to
 * listeners. Activations and the back calls edit the history first, then go through `SetState`,
 * which logs the change, swaps the current state and queues the pair for `Announce`. The current
 * state need not be the last in the history: the empty popup is not recorded on activation, and
 * the Insert and Remove calls leave the current state alone.
 */
#include "framework/ui/UISystem.h"

#include "framework/analytics/CustomAnalyticsShortcuts.h"

#include <algorithm>

namespace zolvane {

UISystem::UISystem() : QuillmoreSystem("UISystem") {}

void UISystem::Initialize() {
    QuillmoreSystem::Initialize();
    MarkInitialized();
}

bool UISystem::ContainsState(const UIStateBase& state) const {
    return std::ranges::find(_states, &state) != _states.end();
}

UIStateBase& UISystem::GetLastPopup() {
    const auto popup = FindLast(true);
    return popup != _states.end() ? **popup : _emptyPopup;
}

void UISystem::ChangeState(UIStateBase* newState) {
    if (!newState)
        return;
    // Cleared before the push below, so a screen that resets the history becomes its first entry.
    if (std::ranges::count(config.resetHistoryForStates, newState) > 0)
        _states.clear();
    // The empty popup is not recorded; activating it takes the current popup out instead. With
    // history [Home, Shop] and the popup Shop current, the history becomes [Home] and the empty
    // popup becomes current.
    if (newState != &_emptyPopup)
        _states.push_back(newState);
    else if (_currentState && _currentState->IsPopup())
        RemoveStateIfExists(*_currentState);
    SetState(*newState);
}

void UISystem::OnBack() {
    if (config.removeStateLoops)
        RemoveStateLoops();
    RemoveLastPopupState();
    ReturnToLastState();
}

void UISystem::OnBack_Screen() {
    if (const auto screen = FindLast(false); screen != _states.end())
        _states.erase(screen);
    // Searched afresh, because the erase above invalidated the earlier iterator.
    if (const auto screen = FindLast(false); screen != _states.end())
        SetState(**screen);
}

void UISystem::OnBackAll() {
    std::erase_if(_states, std::mem_fn(&UIStateBase::IsPopup));
    ReturnToLastState();
}

void UISystem::ClearAllPopups() {
    _emptyPopup.Activate();
    std::erase_if(_states, std::mem_fn(&UIStateBase::IsPopup));
}

// `InsertState` can put the empty popup in the history; when that is the newest popup, nothing is
// removed.
void UISystem::RemoveLastPopupState() {
    if (const auto popup = FindLast(true); popup != _states.end() && *popup != &_emptyPopup)
        _states.erase(popup);
}

void UISystem::RemoveLastState() {
    if (!_states.empty())
        _states.pop_back();
}

// Takes out the oldest occurrence only; a later repeat stays.
void UISystem::RemoveStateIfExists(const UIStateBase& state) {
    if (const auto found = std::ranges::find(_states, &state); found != _states.end())
        _states.erase(found);
}

UISystem::History::iterator UISystem::FindLast(bool popup) {
    const auto found = std::find_if(_states.rbegin(), _states.rend(),
                                    [&](const UIStateBase* each) { return each->IsPopup() == popup; });
    // The base of a reverse iterator lies one past its element, hence the step back to get an
    // iterator that `erase` accepts.
    return found == _states.rend() ? _states.end() : std::prev(found.base());
}

// Cuts from a state up to its next occurrence, then checks that occurrence again, so each state is
// left once, at its latest place: [A, B, A, C] becomes [A, C].
void UISystem::RemoveStateLoops() {
    for (auto start = _states.begin(); start != _states.end();) {
        const auto repeat = std::find(std::next(start), _states.end(), *start);
        start = repeat != _states.end() ? _states.erase(start, repeat) : std::next(start);
    }
}

void UISystem::ReturnToLastState() {
    SetState(_states.empty() ? _emptyPopup : *_states.back());
}

void UISystem::SetState(UIStateBase& state) {
    CustomAnalyticsShortcuts::LogEvent("screen_change",
                                       {{"from", _currentState ? _currentState->Name() : ""}, {"to", state.Name()}});
    // The current state is swapped at once, so listeners, and changes still waiting in the queue,
    // already see the newest one.
    _unannounced.push_back({std::exchange(_currentState, &state), &state});
    // A listener may change the state again. That change waits its turn: announced in the middle of this one, it would
    // reach the remaining screens first, and they would end up showing the older state.
    if (_unannounced.size() > 1)
        return;
    // An entry is popped only after its announcement, so a change made by a listener finds the
    // queue occupied, returns above and is announced by this loop.
    for (; !_unannounced.empty(); _unannounced.pop_front())
        kInterfaceLog.Guard([&] { Announce(_unannounced.front()); });
}

void UISystem::Announce(Change change) {
    onStateChanged.Invoke(*change.to, change.to->IsPopup());
    onStatesWillTransition.Invoke(change.from, *change.to);
    if (change.from)
        kInterfaceLog.Debug("{} -> {}", change.from->Name(), change.to->Name());
}

} // namespace zolvane
