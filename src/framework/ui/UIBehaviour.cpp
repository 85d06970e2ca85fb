#include "framework/ui/UIBehaviour.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Waits.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "framework/ui/Transitions.h"
#include "framework/ui/UIAnimatable.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/ui/UISystem.h"

#include <typeinfo>

namespace zolvane {
namespace {

template <typename T>
std::vector<T*> AllBelow(const Node& node) {
    std::vector<T*> found;
    node.FindAllBelow(found);
    return found;
}

} // namespace

UIBehaviour::UIBehaviour(Node& node, ScreenSetup setup)
    : Component(node), uiSystem(setup.activeStates.at(0)->GetSystem()), _setup(std::move(setup)),
      _canvas(node.FindOrAdd<Canvas>()), _group(node.FindOrAdd<CanvasGroup>()), _transitionScope(node.GetTimeline()) {
    if (!_setup.transition)
        _setup.transition = InstantTransition();
    _currentTransition = _setup.transition.get();
    node.SetActive(false);
    RefreshRaycasts();
    uiSystem.onStatesWillTransition.Subscribe(this, &UIBehaviour::UISystem_OnStateWillTransition);
}

void UIBehaviour::UISystem_OnStateWillTransition(UIStateBase* oldState, UIStateBase& newState) {
    const bool isMine = std::ranges::find(_setup.activeStates, &newState) != _setup.activeStates.end();
    const bool staysBeneath = IsPopup() ? newState.IsPassivePopup() : newState.IsPopup();
    // The empty popup is no popup at all: a screen that went deaf under it could never be left.
    _hasFocus = IsPopup() ? isMine : !newState.IsPopup() || &newState == &uiSystem.EmptyPopup();

    if (isMine && !_isOpen) {
        _currentTransition = &TransitionFor(oldState);
        // Whatever an override does, the screen must count as open, or nothing would ever close it.
        kInterfaceLog.Guard([this] { ActivateContent(); });
        OnOpened();
    } else if (!isMine && _isOpen && !staysBeneath) {
        _currentTransition = &TransitionFor(&newState);
        kInterfaceLog.Guard([this] { DeactivateContent(); });
        OnClosed();
    }
    RefreshRaycasts();
}

void UIBehaviour::ActivateContent() {
    _transitionScope.EndActivities();
    // Reopened while it is still leaving, it turns round where it is.
    if (!GetNode().IsActive())
        _currentTransition->InstantHide(*this);
    _canvas.visible = true;
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    _currentTransition->Activate(*this);
    int index = 0;
    for (UIAnimatable* part : AllBelow<UIAnimatable>(GetNode()))
        part->Open(index++);
    TellViews(&UIBehaviour_Component::Activated);
}

void UIBehaviour::DeactivateContent() {
    _transitionScope.EndActivities();
    _currentTransition->Deactivate(*this);
    for (UIAnimatable* part : AllBelow<UIAnimatable>(GetNode()))
        part->Close();
    TellViews(&UIBehaviour_Component::Deactivated);
}

void UIBehaviour::OnOpened() {
    _isOpen = true;
    _pending.Cancel();
    _pending = FinishOpening();
    onOpen.Invoke();
}

void UIBehaviour::OnClosed() {
    _isOpen = false;
    _pending.Cancel();
    _pending = FinishClosing();
    onClose.Invoke();
}

Task<> UIBehaviour::FinishOpening() {
    // Deaf on the way in, so the second half of a double tap does not land on the screen that the first opened.
    _hasArrived = false;
    if (_setup.transition->duration > 0s)
        co_await Delay(_setup.transition->duration);
    _hasArrived = true;
    RefreshRaycasts();
}

Task<> UIBehaviour::FinishClosing() {
    RefreshRaycasts();
    if (const Seconds duration = std::max(_setup.transition->duration, _currentTransition->duration); duration > 0s)
        co_await Delay(duration);
    GetNode().SetActive(false);
}

void UIBehaviour::InstantShow() {
    _transitionScope.EndActivities();
    _canvas.visible = true;
    GetNode().SetActive(true);
    _setup.transition->InstantShow(*this);
}

void UIBehaviour::InstantHide() {
    _transitionScope.EndActivities();
    _canvas.visible = false;
    // An open screen goes on running unseen, so that showing it again restarts nothing.
    GetNode().SetActive(_isOpen);
    _setup.transition->InstantHide(*this);
}

bool UIBehaviour::IsPopup() const {
    return _setup.activeStates.front()->IsPopup();
}

const TransitionBase& UIBehaviour::TransitionFor(const UIStateBase* otherState) const {
    const auto found = _setup.overrideTransitionsForStates.find(otherState);
    return found != _setup.overrideTransitionsForStates.end() ? *found->second : *_setup.transition;
}

void UIBehaviour::TellViews(void (UIBehaviour_Component::*news)()) {
    for (UIBehaviour_Component* view : AllBelow<UIBehaviour_Component>(GetNode())) {
        // An earlier view may have destroyed it.
        if (!view->GetNode().IsWithin(GetNode()))
            continue;
        try {
            (view->*news)();
        } catch (const std::exception& exception) {
            kInterfaceLog.Exception(
                exception, fmt::format("Hierarchy: {0}, type: {1}", view->GetNode().Path(), TypeName(typeid(*view))));
        }
    }
}

void UIBehaviour::RefreshRaycasts() {
    _canvas.raycasts = HasFocus() && _hasArrived;
}

} // namespace zolvane
