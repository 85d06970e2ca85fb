#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"

#include <functional>
#include <future>

namespace zolvane {

/// Runs a job on a worker thread and gives its result on the main thread, in a later frame. Under a virtual clock
/// that is always the next frame, however long the job takes, so that a run replays exactly.
///
///     std::function<Bitmap()> decode = [assets, address] { return Bitmap::DecodePng(assets.Read(address)); };
///     const Bitmap page = co_await RunInBackground(*this, decode);
///
/// The job works on its own copies and must not log. An exception that it lets out ends the waiting flow, so a job
/// whose failure matters returns it. A flow that ends early waits for its job: no thread outlives the game.
template <typename Result>
Task<Result> RunInBackground(Owner&, std::function<Result()> job) {
    std::future<Result> result = std::async(std::launch::async, std::move(job));
    co_await NextFrame();
    if (!Clock::Current().IsVirtual())
        co_await Until([&] { return result.wait_for(0s) == std::future_status::ready; });
    co_return result.get();
}

} // namespace zolvane
