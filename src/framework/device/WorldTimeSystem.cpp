#include "framework/device/WorldTimeSystem.h"

#include "engine/core/Clock.h"

namespace zolvane {

namespace {

/// A smaller difference may be no more than the time the answer took.
constexpr Elapsed kTolerance = 1min;

} // namespace

void WorldTimeSystem::Initialize() {
    QuillmoreSystem::Initialize();
    Synchronize();
    MarkInitialized();
}

Task<> WorldTimeSystem::Synchronize() {
    const std::optional<DateTime> worldTime = co_await _source.FetchUtcNow();
    if (!worldTime)
        co_return;
    const Elapsed error = *worldTime - Clock::Current().UtcNow();
    if (std::chrono::abs(error) > kTolerance) {
        kSystemsLog.Info("The device's clock is corrected by {:.0f} s", error.count());
        Clock::Current().Skip(error);
    }
}

} // namespace zolvane
