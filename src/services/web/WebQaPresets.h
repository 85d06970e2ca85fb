#pragma once

#include "framework/remote/RemoteConfigBackend.h"
#include "services/web/WebService.h"

namespace zolvane {

/// Each preset is a document like that of the remote values.
class WebQaPresets : public QaPresetBackend, public WebService {
public:
    using WebService::WebService;

    Task<RemoteValues> FetchPreset(std::string path) override;
};

} // namespace zolvane
