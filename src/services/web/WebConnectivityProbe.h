#pragma once

#include "framework/device/InternetReachability.h"
#include "services/web/WebService.h"

namespace zolvane {

class Application;

/// With no address to ask, the game counts as online.
class WebConnectivityProbe : public ConnectivityProbe, public WebService {
public:
    WebConnectivityProbe(WebClient& web, std::string url, const Application& application)
        : WebService(web, std::move(url)), _application(application) {}

    Task<bool> Attempt() override;

private:
    const Application& _application;
};

} // namespace zolvane
