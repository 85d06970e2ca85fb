#pragma once

#include "engine/core/Task.h"

#include <map>
#include <string>

namespace zolvane {

enum class FetchStatus { Pending, Success, Failure };

using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// The remote-configuration service. It keeps fetched and active values apart, and both across runs.
class RemoteConfigBackend {
public:
    virtual ~RemoteConfigBackend() = default;

    /// Ends when the fetch has succeeded or failed. It leaves the active values alone.
    virtual Task<> Fetch() = 0;
    /// Makes the values last fetched the active ones. Returns whether there were new ones.
    virtual bool Activate() = 0;
    /// The active value; empty if there is none.
    virtual std::string GetString(std::string_view key) const = 0;

    virtual FetchStatus LastFetchStatus() const = 0;
    /// One word, such as "Error" or "Throttled".
    virtual std::string LastFetchFailureReason() const = 0;
};

/// The service that holds the testers' named sets of values.
class QaPresetBackend {
public:
    virtual ~QaPresetBackend() = default;

    /// The path is ready to be appended to the service's address: "/presets/hard%20start". A failure gives no values.
    virtual Task<RemoteValues> FetchPreset(std::string path) = 0;
};

} // namespace zolvane
