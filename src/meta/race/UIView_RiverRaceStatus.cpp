/*
 * Runs a stored callback on activation and on race refreshes while active, and turns the race's
 * remaining time into localized text.
 */
#include "meta/race/UIView_RiverRaceStatus.h"

#include "framework/localization/LocalizationExtensions.h"
#include "framework/look/Wording.h"
#include "framework/race/RiverRaceSystem.h"

namespace zolvane {

UIView_RiverRaceStatus::UIView_RiverRaceStatus(Node& node, RiverRaceSystem& system, std::function<void()> reload)
    : UIBehaviour_Component(node), _reload(std::move(reload)) {
    // A refresh that comes while inactive can be dropped, because Activated reloads anyway.
    system.OnRefreshed.Subscribe(*this, [this] {
        if (IsActive())
            _reload();
    });
}

void UIView_RiverRaceStatus::Activated() {
    UIBehaviour_Component::Activated();
    _reload();
}

Wording RiverRaceTimeLeft(const RiverRaceSystem& system, LocalizationSystem& localization) {
    // Each part is taken from the remainder of the larger one: 93784 s gives 1, 2, 3 and 4.
    const std::chrono::seconds left = system.TimeLeft();
    return Wording::Verbatim(LocalizationExtensions::GetLocalizedTime(
        localization, 2, static_cast<int>(left / 24h), static_cast<int>(left % 24h / 1h),
        static_cast<int>(left % 1h / 1min), static_cast<int>(left % 1min / 1s)));
}

} // namespace zolvane
