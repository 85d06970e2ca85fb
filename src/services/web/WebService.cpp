/*
 * Fetches a text with one GET and no retry here; the guard tests the service's own _url, not the
 * url passed in.
 */
#include "services/web/WebService.h"

namespace zolvane {

Task<std::optional<std::string>> WebService::Download(std::string what, std::string url, Seconds timeout) {
    if (!HasAddress())
        co_return std::nullopt;
    WebResponse response = co_await _web.Get(url, timeout);
    if (response.Succeeded())
        co_return std::move(response.body);
    kWebLog.Warning("Cannot fetch {}: {}", what, response.error);
    co_return std::nullopt;
}

} // namespace zolvane
