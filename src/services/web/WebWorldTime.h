/*
 * Declares a world-time source that reads UTC from a web address and gives nothing when it cannot.
 */
#pragma once

#include "framework/device/WorldTimeSystem.h"
#include "services/web/WebService.h"

namespace zolvane {

/// Expects `{"unixtime": seconds}`.
class WebWorldTime : public WorldTimeSource, public WebService {
public:
    using WebService::WebService;

    Task<std::optional<DateTime>> FetchUtcNow() override;
};

} // namespace zolvane
