/*
 * Flips its state on a click or on request and shows the matching view. Within a group, turning
 * one toggle on has the group turn the former one off through the same SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/ToggleGroup.h"

#include <utility>

namespace zolvane {

Toggle::Toggle(Node& node, std::string name, bool isOn) : Button(node, std::move(name)), _isOn(isOn) {
    OnClick.Subscribe(this, &Toggle::HandleClick);
}

void Toggle::SetIsOn(bool isOn, Notify notify) {
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    // The former toggle's listeners are told before this one's, but already find this one on.
    if (isOn && _group)
        _group->Select(*this, notify);
    RefreshViews();
    if (notify == Notify::Yes)
        OnValueChanged.Invoke(isOn);
}

void Toggle::SetViews(Node* onView, Node* offView) {
    _onView = onView;
    _offView = offView;
    RefreshViews();
}

void Toggle::SetGroup(ToggleGroup& group) {
    _group = &group;
    if (_isOn)
        group.Select(*this, Notify::No);
}

void Toggle::HandleClick() {
    // In a group a click asks for on, so a toggle that is on already stays so.
    SetIsOn(_group || !_isOn);
}

void Toggle::RefreshViews() {
    if (_onView)
        _onView->SetActive(_isOn);
    if (_offView)
        _offView->SetActive(!_isOn);
}

} // namespace zolvane
