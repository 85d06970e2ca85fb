#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "meta/daily/DailyChallengeHandler.h"

namespace zolvane {

/// A part of the daily screen. It reloads when the screen opens, and whenever a date is selected while it is open.
class UIView_SelectedDate : public UIBehaviour_Component {
public:
    UIView_SelectedDate(Node& node, DailyChallengeHandler& handler) : UIBehaviour_Component(node), _handler(handler) {
        handler.OnDateChangedEvent().Subscribe(this, &UIView_SelectedDate::OnDateChanged);
    }

    void Activated() override {
        UIBehaviour_Component::Activated();
        ReloadView();
    }

    virtual void ReloadView() = 0;

protected:
    DailyChallengeHandler& _handler;

private:
    void OnDateChanged(DateTime /*date*/) {
        if (IsActive())
            ReloadView();
    }
};

} // namespace zolvane
