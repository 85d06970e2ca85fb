#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <memory>
#include <optional>
#include <string>

namespace zolvane {

class TransferPool;

struct WebRequest {
    std::string url;
    std::string contentType;
    std::optional<std::string> body;

    bool IsPost() const { return body.has_value(); }
};

struct WebResponse {
    /// The HTTP status; 0 for a file, and when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, a status outside 200-299 included. It never holds the address, which may hold a key.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Requests to http, https and file addresses, which never block a frame: `co_await web.Get(url, 5s)`.
///
/// A request always ends with a response, in a later frame. It is dropped when the flow that awaits it ends.
/// Time-outs count frame time; while a request is under way a virtual clock runs no faster than a real one, so that
/// the server has its fair chance.
class WebClient : public Owner {
public:
    static constexpr std::size_t kMaxResponseBytes = 8 << 20;

    WebClient();
    ~WebClient() override;

    Task<WebResponse> Get(std::string url, Seconds timeout);
    Task<WebResponse> Post(std::string url, std::string contentType, std::string body, Seconds timeout);

private:
    Task<WebResponse> Send(WebRequest request, Seconds timeout);

    /// Made by the first request, since most runs never send one.
    std::shared_ptr<TransferPool> _pool;
};

} // namespace zolvane
