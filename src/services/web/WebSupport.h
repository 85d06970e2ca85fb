/*
 * Declares the sender of support messages; IsAvailable tests the same address that Send needs, so
 * callers can ask first.
 */
#pragma once

#include "framework/support/SupportForm.h"
#include "services/web/WebService.h"

namespace zolvane {

/// Posts `{"email", "message", "version"}`.
class WebSupport : public SupportService, public WebService {
public:
    using WebService::WebService;

    bool IsAvailable() const override { return HasAddress(); }
    Task<bool> Send(SupportMessage message) override;
};

} // namespace zolvane
