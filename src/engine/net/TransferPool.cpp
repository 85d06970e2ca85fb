/*
 * Runs all transfers on one curl multi handle and keeps each result until its transfer is removed.
 * The first Poll in a frame moves every transfer on, and later ones only look up results.
 */
#include "engine/net/TransferPool.h"

#include "engine/core/Clock.h"

#include <utility>

namespace zolvane {

TransferPool::TransferPool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

TransferPool::~TransferPool() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void TransferPool::Add(CURL* transfer) {
    // A transfer that could not be added would never finish, so the failure is stored for Poll to
    // return.
    if (curl_multi_add_handle(_multi, transfer) != CURLM_OK)
        _ended[transfer] = CURLE_FAILED_INIT;
}

void TransferPool::Remove(CURL* transfer) {
    curl_multi_remove_handle(_multi, transfer);
    // A later handle may reuse this address and must not inherit the old result.
    _ended.erase(transfer);
}

std::optional<CURLcode> TransferPool::Poll(CURL* transfer) {
    const std::int64_t frame = Clock::Current().FrameCount();
    if (std::exchange(_advancedInFrame, frame) != frame)
        Advance();
    const auto found = _ended.find(transfer);
    return found == _ended.end() ? std::nullopt : std::optional(found->second);
}

void TransferPool::Advance() {
    if (Perform() || !Clock::Current().IsVirtual())
        return;

    // Virtual frames take no time, so a time-out would otherwise pass before any server could answer.
    using std::chrono::steady_clock;
    const auto frameEnd = steady_clock::now() + kFrameTime;
    // Waits in steps of at most 2 ms, for about one frame of real time, and stops early once a
    // transfer ends.
    do {
        constexpr int kWaitMilliseconds = 2;
        curl_multi_poll(_multi, nullptr, 0, kWaitMilliseconds, nullptr);
    } while (!Perform() && steady_clock::now() < frameEnd);
}

bool TransferPool::Perform() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    const std::size_t endedBefore = _ended.size();
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
        if (message->msg == CURLMSG_DONE)
            _ended[message->easy_handle] = message->data.result;
    return _ended.size() > endedBefore;
}

} // namespace zolvane
