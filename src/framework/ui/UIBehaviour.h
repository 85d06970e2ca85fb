#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "framework/ui/TransitionBase.h"

#include <map>
#include <vector>

namespace zolvane {

class Canvas;
class CanvasGroup;
class UIBehaviour_Component;
class UIStateBase;
class UISystem;

struct ScreenSetup {
    /// It is open in any of these. The first decides whether it is a screen or a popup.
    std::vector<UIStateBase*> activeStates;
    /// None is the instant one.
    Transition transition;
    /// For coming from, or leaving for, a particular state.
    std::map<const UIStateBase*, Transition> overrideTransitionsForStates;
    /// What a transition moves or scales, at rest on its anchors. None is the screen's own node.
    Node* content = nullptr;
};

/// A screen or a popup: shows its node while one of its states is current, and tells the views below it.
///
/// While it is closed its node is inactive, so nothing on or below it is updated, drawn or hit; listeners and flows go
/// on. It takes no taps while it leaves, and a screen takes none while a popup is open.
class UIBehaviour : public Component {
public:
    UIBehaviour(Node& node, ScreenSetup setup);

    bool IsOpen() const { return _isOpen; }
    /// Open, and not beneath a popup.
    bool HasFocus() const { return _isOpen && _hasFocus; }
    const std::vector<UIStateBase*>& ActiveStates() const { return _setup.activeStates; }

    /// Shows or hides the picture without opening or closing: no view is told. For taking snapshots.
    void InstantShow();
    void InstantHide();

    // What a transition works on.
    Node& Content() const { return _setup.content ? *_setup.content : GetNode(); }
    CanvasGroup& Group() const { return _group; }
    Owner& TransitionScope() { return _transitionScope; }

    /// Raised as the transition starts.
    Signal<> onOpen;
    Signal<> onClose;

protected:
    // Opening is `ActivateContent`, then `OnOpened`; closing is the other two. An override calls the base.
    virtual void ActivateContent();
    virtual void DeactivateContent();
    virtual void OnOpened();
    virtual void OnClosed();
    virtual void UISystem_OnStateWillTransition(UIStateBase* oldState, UIStateBase& newState);

    UISystem& uiSystem;

private:
    bool IsPopup() const;
    const TransitionBase& TransitionFor(const UIStateBase* otherState) const;
    void TellViews(void (UIBehaviour_Component::*news)());
    void RefreshRaycasts();
    Task<> FinishOpening();
    Task<> FinishClosing();

    ScreenSetup _setup;
    Canvas& _canvas;
    CanvasGroup& _group;
    Owner _transitionScope;
    const TransitionBase* _currentTransition;
    Task<> _pending;
    bool _isOpen = false;
    bool _hasFocus = false;
    bool _hasArrived = false;
};

} // namespace zolvane
