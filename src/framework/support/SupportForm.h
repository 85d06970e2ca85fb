#pragma once

#include "engine/core/Task.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

struct SupportMessageData {
    static constexpr std::string_view kRemoteKey = "support_message";

    bool isActive = false;

    void Fields(Archive& archive) { archive.Field("isActive", isActive); }
};

using SupportMessageConfigurable = Configurable<SupportMessageData>;

struct SupportMessage {
    /// Where the player would like an answer. It may be empty.
    std::string email;
    std::string text;
};

class SupportService {
public:
    virtual ~SupportService() = default;

    virtual bool IsAvailable() const = 0;
    /// Whether the message arrived.
    virtual Task<bool> Send(SupportMessage message) = 0;
};

/// The way a player writes to us.
class SupportForm {
public:
    SupportForm(SupportService& service, const SupportMessageConfigurable& config)
        : _service(service), _config(config) {}

    /// Whether to offer it: it is switched on, and there is somewhere to send a message to.
    bool IsActive() const { return _config->isActive && _service.IsAvailable(); }
    Task<bool> Send(SupportMessage message) { return _service.Send(std::move(message)); }

private:
    SupportService& _service;
    const SupportMessageConfigurable& _config;
};

} // namespace zolvane
