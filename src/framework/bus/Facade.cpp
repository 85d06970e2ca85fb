/*
 * Keeps the subsystems newest first, finds those that serve a command's group, and holds jobs
 * whose command has no receiver yet. Each added subsystem gives the held jobs another try.
 */
#include "framework/bus/Facade.h"

#include "engine/core/Log.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"

namespace zolvane {

void Facade::AddSystem(Subsystem subsystem) {
    _systems.insert(_systems.begin(), std::make_unique<Subsystem>(std::move(subsystem)));
    // The waiting list is emptied before the loop, because a job that still has no receiver puts
    // itself back through WhenServed; appending to the list being iterated would invalidate the
    // loop.
    for (WaitingJob& waiting : std::exchange(_waiting, {}))
        kCoreLog.Guard([&] { WhenServed(*waiting.command, std::move(waiting.job)); });
}

const Subsystem& Facade::RequireReceiver(const CommandBase& command) const {
    if (const auto receivers = Receivers(command); !receivers.empty())
        return *receivers.front();
    // Built once, so that the report and the exception carry the same message.
    const CommandHasNoHandler error(command);
    CustomAnalyticsShortcuts::LogException(error, "");
    throw error;
}

void Facade::WhenServed(const CommandBase& command, std::function<void()> job) {
    if (Receivers(command).empty())
        _waiting.push_back({&command, std::move(job)});
    else
        job();
}

std::vector<const Subsystem*> Facade::Receivers(const CommandBase& command) const {
    std::vector<const Subsystem*> receivers;
    for (const auto& system : _systems)
        if (system->SupportsCommand(command))
            receivers.push_back(system.get());
    return receivers;
}

} // namespace zolvane
