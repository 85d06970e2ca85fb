/*
 * Sends GET and POST through one coroutine, which reads file addresses directly and polls a
 * Transfer on a shared pool for the rest.
 */
#include "engine/net/WebClient.h"

#include "engine/core/Waits.h"
#include "engine/net/FileAddress.h"
#include "engine/net/Transfer.h"

namespace zolvane {

WebClient::WebClient() = default;

WebClient::~WebClient() = default;

Task<WebResponse> WebClient::Get(std::string url, Seconds timeout) {
    return Send({.url = std::move(url)}, timeout);
}

Task<WebResponse> WebClient::Post(std::string url, std::string contentType, std::string body, Seconds timeout) {
    // Even an empty body makes this a POST, as IsPost asks only whether one is set.
    return Send({std::move(url), std::move(contentType), std::move(body)}, timeout);
}

Task<WebResponse> WebClient::Send(WebRequest request, Seconds timeout) {
    if (!request.IsPost() && IsFileAddress(request.url)) {
        // Without this wait a file would answer in the very frame that asked.
        co_await NextFrame();
        co_return ReadFileAddress(request.url);
    }
    if (!_pool)
        _pool = std::make_shared<TransferPool>();
    Transfer transfer(_pool, request);
    const Elapsed deadline = GetTimeline().Time() + timeout;
    co_await NextFrame();
    co_await Until([&] { return transfer.Poll() || GetTimeline().Time() >= deadline; });
    co_return transfer.TakeResponse();
}

} // namespace zolvane
