#pragma once

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "framework/bus/Subsystem.h"
#include "framework/events/Events.h"

#include <optional>
#include <string>
#include <vector>

namespace zolvane {

inline constexpr Logger kSystemsLog{"Systems"};

enum class SystemInitializationStatus { Ok, Error };

/// The loading clock: seconds since the application started, pauses left out.
double LoadingTime();

/// A service with a start-up. `QuillmoreAutoInitializer` starts it once the systems it depends on are initialized.
class QuillmoreSystem : public Owner {
public:
    explicit QuillmoreSystem(std::string name) : _name(std::move(name)) {}

    void DependsOn(const QuillmoreSystem& system) { _dependencies.push_back(&system); }
    /// For a system that waits on the outside world: after this long it counts as initialized regardless.
    void UseFailsafe(Seconds forceInitTime) { _forceInitTime = forceInitTime; }

    /// Runs for every system before any is started.
    virtual void PreInitialize() {}
    /// An override calls this first, and `MarkInitialized` when it is ready, at once or later.
    virtual void Initialize();
    /// The commands it answers, if any. They join the bus when it is initialized.
    virtual std::optional<Subsystem> CreateSubsystem() { return {}; }

    /// At once. Only the first mark counts.
    void ForceMarkInitialized(SystemInitializationStatus status);

    const std::string& Name() const { return _name; }
    const std::vector<const QuillmoreSystem*>& Dependencies() const { return _dependencies; }
    bool Initialized() const { return _initialized; }
    SystemInitializationStatus InitializationStatus() const { return _status; }

    SimpleEvent OnSystemInitialized;

protected:
    /// In the dispatcher's next pass.
    void MarkInitialized(SystemInitializationStatus status = SystemInitializationStatus::Ok);

private:
    Task<> RunFailsafe();

    std::string _name;
    std::vector<const QuillmoreSystem*> _dependencies;
    std::optional<Seconds> _forceInitTime;
    Task<> _forceInitRoutine;

    double _initStartTime = 0;
    std::int64_t _initStartFrame = 0;
    double _initializationTime = 0;
    bool _initialized = false;
    SystemInitializationStatus _status = SystemInitializationStatus::Ok;
};

} // namespace zolvane
