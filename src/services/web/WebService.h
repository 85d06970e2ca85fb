#pragma once

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"

#include <optional>
#include <string>

namespace zolvane {

inline constexpr Logger kWebLog{"Web"};

/// A service at a web address, which an installation may leave unconfigured.
class WebService : public Owner {
public:
    WebService(WebClient& web, std::string url) : _web(web), _url(std::move(url)) {}

protected:
    static constexpr Seconds kTimeout = 8s;

    bool HasAddress() const { return !_url.empty(); }
    /// The body at `url`. Nothing, at once, when the service has no address; nothing, with a warning that names `what`,
    /// when the request fails.
    Task<std::optional<std::string>> Download(std::string what, std::string url, Seconds timeout = kTimeout);

    WebClient& _web;
    std::string _url;
};

} // namespace zolvane
