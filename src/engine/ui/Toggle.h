#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Notify.h"

namespace zolvane {

class ToggleGroup;

/// A button that switches between on and off.
class Toggle : public Button {
public:
    Toggle(Node& node, std::string name, bool isOn = false);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn, Notify notify = Notify::Yes);

    /// Nodes below it that show only while it is on, and only while it is off. Either may be null.
    void SetViews(Node* onView, Node* offView = nullptr);
    /// The group must be on a node above it.
    void SetGroup(ToggleGroup& group);

    Signal<bool> OnValueChanged;

private:
    void HandleClick();
    void RefreshViews();

    bool _isOn;
    Node* _onView = nullptr;
    Node* _offView = nullptr;
    ToggleGroup* _group = nullptr;
};

} // namespace zolvane
