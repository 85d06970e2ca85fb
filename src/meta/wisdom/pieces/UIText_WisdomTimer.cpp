/*
 * Writes the timer's remaining time into a label, on each timer update while the component is live
 * and again whenever it is enabled, which makes up for updates skipped meanwhile.
 */
#include "meta/wisdom/pieces/UIText_WisdomTimer.h"

#include "framework/localization/LocalizationExtensions.h"
#include "framework/look/Label.h"
#include "framework/variables/TimerWithOffsetVariable.h"

namespace zolvane {

UIText_WisdomTimer::UIText_WisdomTimer(Node& node, Label& label, TimerWithOffsetVariable& timer,
                                       LocalizationSystem& localization)
    : Component(node), _label(label), _timer(timer), _localization(localization) {
    timer.OnUpdate.Subscribe(*this, [this] {
        if (IsLive())
            ReloadView();
    });
}

void UIText_WisdomTimer::ReloadView() {
    constexpr int kUnitsShown = 2;
    // An expired timer shows zero, not a negative time.
    const std::chrono::seconds left = std::max(_timer.GetRemainingTime(), std::chrono::seconds::zero());
    const auto whole = [](auto count) { return static_cast<int>(count); };
    // Each remainder feeds the next unit: 93784 seconds split into 1 day, 2 hours, 3 minutes and 4
    // seconds.
    _label.Say(Wording::Verbatim(
        LocalizationExtensions::GetLocalizedTime(_localization, kUnitsShown, whole(left / 24h), whole(left % 24h / 1h),
                                                 whole(left % 1h / 1min), whole(left % 1min / 1s))));
}

} // namespace zolvane
