#pragma once

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "framework/systems/QuillmoreSystem.h"
#include "framework/ui/UIState.h"

#include <deque>
#include <vector>

namespace zolvane {

inline constexpr Logger kInterfaceLog{"UI"};

struct QuillmoreGameConfig_UI {
    /// Activating one of these forgets everything before it.
    std::vector<const UIStateBase*> resetHistoryForStates;
    /// Whether `OnBack` first cuts the round trips out of the history.
    bool removeStateLoops = true;
};

/// Knows the current state and the way that led to it, and announces every change.
class UISystem : public QuillmoreSystem {
public:
    UISystem();

    void Initialize() override;

    /// None before the first activation.
    UIStateBase* CurrentState() const { return _currentState; }
    UIStateBase* GetFocusedState() const { return _currentState; }
    bool IsFocusedStatePopup() const { return _currentState != &_emptyPopup; }
    /// Stands for the absence of any popup.
    UIStatePopup& EmptyPopup() { return _emptyPopup; }
    /// The history, oldest first.
    const std::vector<UIStateBase*>& States() const { return _states; }
    bool ContainsState(const UIStateBase& state) const;
    /// The empty popup when the history holds none.
    UIStateBase& GetLastPopup();

    /// None is ignored.
    void ChangeState(UIStateBase* newState);
    /// Closes the top popup.
    void OnBack();
    /// Leaves the current screen for the one before it.
    void OnBack_Screen();
    /// Closes every popup and returns to the screen.
    void OnBackAll();
    /// Closes every popup and leaves the empty popup current.
    void ClearAllPopups();

    // These edit the history and leave the current state as it is.
    void InsertState(UIStateBase& state) { _states.push_back(&state); }
    void InsertPopupState(UIStatePopup& popup) { InsertState(popup); }
    void RemoveLastPopupState();
    void RemoveLastState();
    void RemoveStateIfExists(const UIStateBase& state);

    QuillmoreGameConfig_UI config;

    /// The new state, and whether it is a popup.
    Signal<UIStateBase&, bool> onStateChanged;
    /// The old state, if any, and the new one. Raised after `onStateChanged`; the screens follow it.
    Signal<UIStateBase*, UIStateBase&> onStatesWillTransition;

private:
    struct Change {
        UIStateBase* from;
        UIStateBase* to;
    };
    using History = std::vector<UIStateBase*>;

    History::iterator FindLast(bool popup);
    void RemoveStateLoops();
    void ReturnToLastState();
    void SetState(UIStateBase& state);
    void Announce(Change change);

    UIStatePopup _emptyPopup{*this, "EmptyPopup"};
    UIStateBase* _currentState = nullptr;
    History _states;
    /// The front one is being announced.
    std::deque<Change> _unannounced;
};

} // namespace zolvane
