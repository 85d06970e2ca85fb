#pragma once

#include "framework/analytics/AnalyticsCommands.h"

namespace zolvane {

/// The analytics and crash-reporting service.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Called once a run, before any question about the install is asked.
    virtual void StartSession() = 0;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogException(const ExceptionReport& report) = 0;

    virtual bool IsFirstLaunchAfterInstall() const = 0;
    virtual bool IsFirstLaunchAfterUpgrade() const = 0;
    /// This one included.
    virtual int SessionCount() const = 0;
    /// Over all sessions.
    virtual Elapsed TimeSpent() const = 0;
};

} // namespace zolvane
