#pragma once

#include "framework/remote/RemoteConfigBackend.h"
#include "services/web/WebService.h"

namespace zolvane {

class Preferences;

/// Remote values from one JSON document. With no address, a fetch succeeds at once with no values. A failed fetch
/// changes nothing.
class WebRemoteConfig : public RemoteConfigBackend, public WebService {
public:
    WebRemoteConfig(WebClient& web, std::string url, Preferences& preferences);

    Task<> Fetch() override;
    bool Activate() override;
    std::string GetString(std::string_view key) const override;
    FetchStatus LastFetchStatus() const override { return _status; }
    std::string LastFetchFailureReason() const override { return _failureReason; }

private:
    void Accept(RemoteValues values);
    void Fail(std::string reason);
    RemoteValues Restore(std::string_view key) const;
    void Store(std::string_view key, const RemoteValues& values);

    Preferences& _preferences;
    RemoteValues _fetched;
    RemoteValues _active;
    FetchStatus _status = FetchStatus::Pending;
    std::string _failureReason = "None";
};

} // namespace zolvane
