/*
 * Keeps the install's version, session count and time spent, and writes events and exceptions to
 * the log. StartSession belongs once in each run: a second call would count this run's seconds
 * twice.
 */
#include "services/analytics/LocalAnalytics.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "framework/util/MathExtensions.h"

namespace zolvane {

LocalAnalytics::LocalAnalytics(EventLog& log, InstallVariables& install, std::string version)
    : _log(log), _install(install), _version(std::move(version)) {}

void LocalAnalytics::StartSession() {
    // Read before it is overwritten below, or an upgrade could not be told from a plain restart.
    _previousVersion = _install.lastVersion.Value();
    _spentBefore = Elapsed(std::max(_install.secondsSpent.Value(), 0));
    _install.lastVersion.SetValue(_version);
    // Added in 64 bits, so that a full counter stays at its limit instead of overflowing.
    _install.sessionCount.SetValue(SaturateToInt(std::int64_t{SessionCount()} + 1));
    CallPeriodically(*this, 1s, [this] { RecordTimeSpent(); });
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    _log.Write("analytics", name, parameters);
}

void LocalAnalytics::LogException(const ExceptionReport& report) {
    _log.Write("crash", report.type, {{"message", report.message}, {"details", report.details}});
}

bool LocalAnalytics::IsFirstLaunchAfterUpgrade() const {
    return !IsFirstLaunchAfterInstall() && _previousVersion != _version;
}

Elapsed LocalAnalytics::TimeSpent() const {
    return _spentBefore + Clock::Current().SinceStart();
}

// Stores the whole total, not an increment, so a late tick loses nothing: 100 seconds before and
// 20 now give 120.
void LocalAnalytics::RecordTimeSpent() {
    // Not worth a write to disk of its own: it goes with the next save.
    _install.secondsSpent.Edit() = SaturateToInt(static_cast<std::int64_t>(TimeSpent().count()));
    _install.secondsSpent.SetDirty();
}

} // namespace zolvane
