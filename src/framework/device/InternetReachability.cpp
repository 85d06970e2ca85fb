/*
 * Runs an endless loop that probes the connection, publishes changes and marks the system
 * initialized after the first check.
 */
#include "framework/device/InternetReachability.h"

#include "engine/core/Waits.h"

namespace zolvane {

namespace {

constexpr int kRetryAttempts = 3;
constexpr Seconds kRecheckWait = 0.01s;
constexpr Seconds kCheckInterval = 3s;

} // namespace

void InternetReachability::Initialize() {
    QuillmoreSystem::Initialize();
    KeepChecking();
}

Task<> InternetReachability::KeepChecking() {
    while (true) {
        const bool online = co_await Check();
        // The second condition announces the first result even if it is offline, which equals the
        // initial value. This is why `MarkInitialized` comes after it.
        if (online != _hasInternet || !Initialized()) {
            _hasInternet = online;
            // A listener that throws must not end the checks.
            kSystemsLog.Guard([&] { OnInternetConnectionChanged.Invoke(online); });
        }
        if (!Initialized())
            MarkInitialized();
        co_await Delay(kCheckInterval);
    }
}

Task<bool> InternetReachability::Check() {
    // The fake switch is read before each attempt, so it also cuts short a check under way. One
    // success is enough; only failed attempts lead to a retry.
    for (int attempt = 0; attempt < kRetryAttempts && !_fakeNoInternet; ++attempt) {
        if (attempt > 0)
            co_await Delay(kRecheckWait);
        const bool reached = co_await _probe.Attempt();
        if (reached)
            co_return true;
    }
    co_return false;
}

} // namespace zolvane
