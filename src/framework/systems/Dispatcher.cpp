#include "framework/systems/Dispatcher.h"

#include "engine/core/Log.h"

namespace zolvane {

void Dispatcher::RunOnMain(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
}

void Dispatcher::RunOnMain(const Owner& owner, std::function<void()> job) {
    RunOnMain([lifetime = owner.Lifetime(), job = std::move(job)] {
        if (!lifetime.expired())
            job();
    });
}

void Dispatcher::Update() {
    while (RunNextJob()) {
    }
    if (std::exchange(_backPressed, false))
        kCoreLog.Guard([this] { OnBackPressed.Invoke(); });
}

bool Dispatcher::RunNextJob() {
    std::unique_lock lock(_mutex);
    if (_jobs.empty())
        return false;
    const auto job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();

    kCoreLog.Guard(job);
    return true;
}

} // namespace zolvane
