/*
 * Reads the deployment settings from a JSON file, and turns both an unreadable file and an invalid
 * one into a startup error that names the file.
 */
#include "app/DeploymentSettings.h"

#include "engine/assets/RegularFile.h"
#include "engine/core/StartupError.h"
#include "engine/storage/Record.h"

#include <fmt/core.h>

namespace zolvane {

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        // The size limit applies to the read itself, before any parsing.
        text = ReadRegularFile(file, kMaxFileBytes);
    } catch (const FileError& error) {
        throw StartupError(fmt::format("Cannot read the settings file {}: {}", file.string(), error.what()));
    }
    try {
        return FromJson<DeploymentSettings>(text);
    } catch (const RecordError& error) {
        throw StartupError(fmt::format("The settings file {} is not valid: {}", file.string(), error.what()));
    }
}

// These keys are the file's format: after a rename here, settings files already written no longer
// match.
void DeploymentSettings::Fields(Archive& archive) {
    archive.Field("remote_config_url", remoteConfigUrl);
    archive.Field("connectivity_url", connectivityUrl);
    archive.Field("qa_devices_url", qaDevicesUrl);
    archive.Field("qa_presets_url", qaPresetsUrl);
    archive.Field("support_url", supportUrl);
    archive.Field("world_time_url", worldTimeUrl);
    archive.Field("device_id", deviceId);
    archive.Field("attribution", attribution);
}

} // namespace zolvane
