#pragma once

#include "engine/net/WebClient.h"
#include "engine/storage/Archive.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace zolvane {

/// Where this installation's web services are. With none, the whole game plays without a network.
struct DeploymentSettings {
    /// As much as a remote record may hold; a settings file needs far less.
    static constexpr std::size_t kMaxFileBytes = WebClient::kMaxResponseBytes;

    /// Throws `StartupError` if the file cannot be read or is not a settings object.
    static DeploymentSettings Load(const std::filesystem::path& file);

    void Fields(Archive& archive);

    std::string remoteConfigUrl;
    std::string connectivityUrl;
    std::string qaDevicesUrl;
    std::string qaPresetsUrl;
    std::string supportUrl;
    std::string worldTimeUrl;
    /// This device's id on the QA list.
    std::string deviceId;
    /// The install attribution record.
    RawJson attribution;
};

} // namespace zolvane
