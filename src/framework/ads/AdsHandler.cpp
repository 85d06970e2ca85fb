/*
 * Supplies the checks and reports that the ad handlers have in common. A refusal is passed about
 * as a string: an empty one means that the ad may go ahead, and any other is the reason to report.
 */
#include "framework/ads/AdsHandler.h"

#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"
#include "framework/engagement/Summitry.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

// The check's name becomes part of the reported reason, so renaming a check changes what analytics
// receives.
std::string AdsHandler::Violation(std::string_view check) {
    return "conditions_violated_" + std::string(check);
}

std::string AdsHandler::CheckService() const {
    if (!_system.Initialized())
        return Violation("NOT_INITIALIZED_ADS_SYSTEM");
    switch (Facade::Instance().Execute(SummitryCommands::GetUserStatus)) {
    case SummitryUserStatus::Restricted:
        return Violation("SUMMITRY_RESTRICTED");
    case SummitryUserStatus::Banned:
        return Violation("SUMMITRY_BANNED");
    // Any status not named above lets the ad through, one added later included.
    default:
        return {};
    }
}

void AdsHandler::ReportRefused(std::string_view format, const std::string& placement, const std::string& reason) {
    CustomAnalyticsShortcuts::LogEvent("ad_refused",
                                       {{"format", format}, {"placement", placement}, {"reason", reason}});
}

void AdsHandler::ReportShown(std::string_view format, const std::string& placement) {
    CustomAnalyticsShortcuts::LogEvent("ad_shown", {{"format", format}, {"placement", placement}});
}

void AdsHandler::Run(const Action& action) {
    // Calling an empty std::function throws, so this check is what lets a caller leave an action
    // out.
    if (action)
        action();
}

} // namespace zolvane
