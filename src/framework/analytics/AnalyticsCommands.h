/*
 * Declares the typed bus commands of analytics, two that send something and four that ask about
 * the install. Each constant ties a call signature to a name, and AnalyticsSystem serves them all
 * from its backend.
 */
#pragma once

#include "engine/core/Time.h"
#include "framework/analytics/Parameter.h"
#include "framework/bus/Command.h"

namespace zolvane {

struct ExceptionReport {
    std::string type;
    std::string message;
    // Holds the stack trace when the report comes from the log, and the caller's extra text when
    // it comes from CustomAnalyticsShortcuts.
    std::string details;
};

/// Sent through `CustomAnalyticsShortcuts`.
struct CustomAnalyticsCommands {
    static constexpr Command<CustomAnalyticsCommands, void(const std::string&, const Parameters&)> LogEvent{"LogEvent"};
    static constexpr Command<CustomAnalyticsCommands, void(const ExceptionReport&)> LogException{"LogException"};
};

/// What the analytics service knows about this install.
struct AnalyticsCommands {
    static constexpr Command<AnalyticsCommands, bool()> IsFirstLaunchAfterInstall{"IsFirstLaunchAfterInstall"};
    static constexpr Command<AnalyticsCommands, bool()> IsFirstLaunchAfterUpgrade{"IsFirstLaunchAfterUpgrade"};
    static constexpr Command<AnalyticsCommands, int()> GetSessionCount{"GetSessionCount"};
    static constexpr Command<AnalyticsCommands, Elapsed()> GetTimeSpent{"GetTimeSpent"};
};

} // namespace zolvane
