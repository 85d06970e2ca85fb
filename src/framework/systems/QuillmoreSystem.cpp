#include "framework/systems/QuillmoreSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/systems/Dispatcher.h"

namespace zolvane {

double LoadingTime() {
    return Clock::Current().SinceStart().count();
}

void QuillmoreSystem::Initialize() {
    _initStartTime = LoadingTime();
    _initStartFrame = Clock::Current().FrameCount();
    kSystemsLog.Info("Initializing {}...", _name);
    if (_forceInitTime)
        _forceInitRoutine = RunFailsafe();
}

void QuillmoreSystem::MarkInitialized(SystemInitializationStatus status) {
    Dispatcher::Current().RunOnMain(*this, [this, status] { ForceMarkInitialized(status); });
}

void QuillmoreSystem::ForceMarkInitialized(SystemInitializationStatus status) {
    if (std::exchange(_initialized, true))
        return;
    _status = status;
    _forceInitRoutine.Cancel();
    _initializationTime = LoadingTime() - _initStartTime;
    kSystemsLog.Info("{} initialized in Time: {:.3f}, Frames: {}. STARTED AT: {:.3f}", _name, _initializationTime,
                     Clock::Current().FrameCount() - _initStartFrame, _initStartTime);
    OnSystemInitialized.Invoke();
}

Task<> QuillmoreSystem::RunFailsafe() {
    co_await Delay(*_forceInitTime);
    ForceMarkInitialized(SystemInitializationStatus::Ok);
    kSystemsLog.Warning("Forcefully initializing system: {}", _name);
    CustomAnalyticsShortcuts::LogEvent("system_force_init", {{"system", _name}, {"time", _initializationTime}});
}

} // namespace zolvane
