/*
 * Reruns a caller's reload when the adventure changes, and turns the event's remaining time and id
 * into wordings for such widgets.
 */
#include "meta/adventures/UIView_AdventureStatus.h"

#include "framework/adventures/AdventuresSystem.h"
#include "framework/localization/LocalizationExtensions.h"
#include "framework/look/Wording.h"

namespace zolvane {

UIView_AdventureStatus::UIView_AdventureStatus(Node& node, AdventuresSystem& system, std::function<void()> reload)
    : UIBehaviour_Component(node), _reload(std::move(reload)) {
    // Subscribed once, at construction, and not dropped on deactivation, hence the IsActive check.
    // A refresh missed meanwhile is made up for by the reload in Activated.
    system.OnRefreshed.Subscribe(*this, [this] {
        if (IsActive())
            _reload();
    });
}

void UIView_AdventureStatus::Activated() {
    UIBehaviour_Component::Activated();
    _reload();
}

// Each remainder strips the larger units: 387,000 seconds split into 4 days, 11 hours, 30 minutes
// and 0 seconds.
Wording AdventureTimeLeft(const AdventuresSystem& system, LocalizationSystem& localization) {
    const std::chrono::seconds left = system.TimeLeft();
    return Wording::Verbatim(LocalizationExtensions::GetLocalizedTime(
        localization, 2, static_cast<int>(left / 24h), static_cast<int>(left % 24h / 1h),
        static_cast<int>(left % 1h / 1min), static_cast<int>(left % 1min / 1s)));
}

Wording AdventureName(std::string_view eventId) {
    return {"adventure_name_" + std::string(eventId)};
}

} // namespace zolvane
