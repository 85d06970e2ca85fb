/*
 * Connects an analytics backend to the bus and to the log. Exceptions are forwarded from
 * construction on, the session starts in Initialize, and CreateSubsystem binds each command
 * straight to a backend method. The backend is held by reference and must outlive this system and
 * its subsystem.
 */
#include "framework/analytics/AnalyticsSystem.h"

#include "engine/core/Log.h"

namespace zolvane {

AnalyticsSystem::AnalyticsSystem(AnalyticsBackend& backend) : QuillmoreSystem("AnalyticsSystem"), _backend(backend) {
    // Without a log output there is nothing to subscribe to, and logged exceptions are not
    // forwarded.
    if (LogOutput::Exists())
        LogOutput::Current().OnException.Subscribe(this, &AnalyticsSystem::ReportException);
}

void AnalyticsSystem::Initialize() {
    QuillmoreSystem::Initialize();
    // Comes before MarkInitialized because the backend expects its session to start before any
    // question about the install.
    _backend.StartSession();
    MarkInitialized();
}

std::optional<Subsystem> AnalyticsSystem::CreateSubsystem() {
    // Binds a member function to the backend's address, leaving the command's own arguments to be
    // supplied by each call.
    const auto backend = [this](auto member) { return std::bind_front(member, &_backend); };
    Subsystem subsystem;
    subsystem.Serve(CustomAnalyticsCommands::LogEvent, backend(&AnalyticsBackend::LogEvent));
    subsystem.Serve(CustomAnalyticsCommands::LogException, backend(&AnalyticsBackend::LogException));
    subsystem.Serve(AnalyticsCommands::IsFirstLaunchAfterInstall,
                    backend(&AnalyticsBackend::IsFirstLaunchAfterInstall));
    subsystem.Serve(AnalyticsCommands::IsFirstLaunchAfterUpgrade,
                    backend(&AnalyticsBackend::IsFirstLaunchAfterUpgrade));
    subsystem.Serve(AnalyticsCommands::GetSessionCount, backend(&AnalyticsBackend::SessionCount));
    subsystem.Serve(AnalyticsCommands::GetTimeSpent, backend(&AnalyticsBackend::TimeSpent));
    return subsystem;
}

void AnalyticsSystem::ReportException(const std::string& type, const std::string& message,
                                      const std::string& stackTrace) {
    // Not over the bus: a start-up that fails before this system joins it is the one most worth reporting.
    _backend.LogException({type, message, stackTrace});
}

} // namespace zolvane
