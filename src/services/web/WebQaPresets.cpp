/*
 * Fetches a preset beneath the service's address; a failed or unreadable download gives an empty
 * set of values.
 */
#include "services/web/WebQaPresets.h"

#include "services/web/RemoteDocument.h"

namespace zolvane {

Task<RemoteValues> WebQaPresets::FetchPreset(std::string path) {
    // Trailing slashes are cut and none is added, so the path brings its own: "host/qa/" and "/a"
    // make "host/qa/a".
    const std::string url = _url.substr(0, _url.find_last_not_of('/') + 1) + path;
    const std::optional<std::string> body = co_await Download("the QA preset", url);
    co_return body ? ParseRemoteDocument(*body).value_or(RemoteValues()) : RemoteValues();
}

} // namespace zolvane
