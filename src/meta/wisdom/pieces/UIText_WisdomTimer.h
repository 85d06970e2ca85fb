#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

class Label;
class LocalizationSystem;
class TimerWithOffsetVariable;

/// Counts down the time that an event has left, such as "4d 23h".
class UIText_WisdomTimer final : public Component {
public:
    UIText_WisdomTimer(Node& node, Label& label, TimerWithOffsetVariable& timer, LocalizationSystem& localization);

protected:
    void OnEnable() override { ReloadView(); }

private:
    void ReloadView();

    Label& _label;
    const TimerWithOffsetVariable& _timer;
    LocalizationSystem& _localization;
};

} // namespace zolvane
