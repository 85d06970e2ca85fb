#pragma once

#include "engine/core/Time.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class PointerTarget;
class Text;
class UIStateBase;

/// The version text, which on a tester's device opens the debug screen at the fifth press in a row. Elsewhere it
/// takes no presses at all.
class UIView_ApplicationVersion final : public UIBehaviour_Component {
public:
    /// The most time between two presses of a row.
    static constexpr Seconds kMaxGap = 1s;
    static constexpr int kPressesToOpen = 5;

    UIView_ApplicationVersion(Node& node, bool openDebug, Text& applicationVersionView, PointerTarget& button,
                              UIStateBase& activeState);

    void Activated() override;
    void OnButtonClick();

private:
    bool _openDebug;
    Text& _applicationVersionView;
    PointerTarget& _button;
    UIStateBase& _activeState;
    int _countOfClicks = 0;
    DateTime _lastClickButton;
};

} // namespace zolvane
