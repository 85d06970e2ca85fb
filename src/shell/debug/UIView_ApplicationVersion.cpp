/*
 * Shows the application's version and counts quick presses on it to open the debug state. Presses
 * are let through only after the QA device check has answered yes, because the button is switched
 * off and unsubscribed until then. The count and the time of the last press together tell whether
 * a press continues a row or begins a new one.
 */
#include "shell/debug/UIView_ApplicationVersion.h"

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/text/Text.h"
#include "engine/ui/PointerTarget.h"
#include "framework/bus/Facade.h"
#include "framework/device/GamesManagerSystem.h"
#include "framework/ui/UIState.h"

namespace zolvane {

UIView_ApplicationVersion::UIView_ApplicationVersion(Node& node, bool openDebug, Text& applicationVersionView,
                                                     PointerTarget& button, UIStateBase& activeState)
    : UIBehaviour_Component(node), _openDebug(openDebug), _applicationVersionView(applicationVersionView),
      _button(button), _activeState(activeState), _lastClickButton(Clock::Current().LocalNow()) {
    // The list may answer long after the screen is built; until it says yes, presses reach nothing.
    _button.SetInteractable(false);
    Facade::Instance().ExecuteLazy(GamesManagerCommands::IsQADevice, *this, [this](bool isQADevice) {
        if (!isQADevice)
            return;
        _button.SetInteractable(true);
        _button.OnClick.Subscribe(this, &UIView_ApplicationVersion::OnButtonClick);
    });
}

void UIView_ApplicationVersion::Activated() {
    UIBehaviour_Component::Activated();
    _applicationVersionView.SetText(std::string(Application::Version()));
}

void UIView_ApplicationVersion::OnButtonClick() {
    const DateTime now = Clock::Current().LocalNow();
    // The gap is measured between neighbouring presses, not over the row: presses at 0, 0.9, 1.8,
    // 2.7 and 3.6 seconds count 1 to 5 and open the screen.
    if (_openDebug && now - _lastClickButton <= kMaxGap) {
        if (++_countOfClicks >= kPressesToOpen) {
            // Starting from zero makes a sixth quick press the first of a new row.
            _countOfClicks = 0;
            _activeState.Activate();
        }
    } else {
        // A late press is itself the first of the next row. Without _openDebug every press ends
        // here, so the count never passes 1.
        _countOfClicks = 1;
    }
    _lastClickButton = now;
}

} // namespace zolvane
