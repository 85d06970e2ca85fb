#pragma once

#include "framework/device/GamesManagerSystem.h"
#include "services/web/WebService.h"

namespace zolvane {

/// A tab-delimited list with a device on each line. One of the line's fields is the device's id.
class WebQADeviceList : public QADeviceList, public WebService {
public:
    WebQADeviceList(WebClient& web, std::string url, std::string deviceId)
        : WebService(web, std::move(url)), _deviceId(std::move(deviceId)) {}

    Task<bool> HoldsThisDevice() override;

private:
    std::string _deviceId;
};

} // namespace zolvane
