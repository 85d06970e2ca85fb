#pragma once

#include "framework/analytics/AnalyticsBackend.h"
#include "framework/variables/Variables.h"
#include "services/analytics/EventLog.h"

namespace zolvane {

/// What is known of this install. It is loaded before the session starts.
struct InstallVariables {
    IntVariable sessionCount{"PlayerData_SessionCount"};
    IntVariable secondsSpent{"Analytics_SecondsSpent"};
    StringVariable lastVersion{"Analytics_LastVersion"};
};

/// Analytics and crash reports that stay on the device. A session is one run of the game.
class LocalAnalytics : public AnalyticsBackend, public Owner {
public:
    LocalAnalytics(EventLog& log, InstallVariables& install, std::string version);

    void StartSession() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogException(const ExceptionReport& report) override;

    bool IsFirstLaunchAfterInstall() const override { return _previousVersion.empty(); }
    bool IsFirstLaunchAfterUpgrade() const override;
    int SessionCount() const override { return _install.sessionCount.Value(); }
    Elapsed TimeSpent() const override;

private:
    void RecordTimeSpent();

    EventLog& _log;
    InstallVariables& _install;
    std::string _version;
    std::string _previousVersion;
    Elapsed _spentBefore{};
};

} // namespace zolvane
