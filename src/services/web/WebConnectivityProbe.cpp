#include "services/web/WebConnectivityProbe.h"

#include "engine/platform/Application.h"

namespace zolvane {

namespace {

constexpr Seconds kProbeTimeout = 3s;

/// An address on this machine can be reached without any network.
bool IsLocal(std::string_view url) {
    return url.starts_with("file:") || url.find("://127.") != url.npos || url.find("://localhost") != url.npos;
}

} // namespace

Task<bool> WebConnectivityProbe::Attempt() {
    if (!HasAddress())
        co_return true;
    if (!IsLocal(_url) && !_application.IsNetworkReachable())
        co_return false;
    const WebResponse response = co_await _web.Get(_url, kProbeTimeout);
    co_return response.Succeeded();
}

} // namespace zolvane
