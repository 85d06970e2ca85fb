/*
 * Keeps two sets of remote values, both saved in the preferences. Fetch replaces only the fetched
 * set and GetString reads only the active one, so new values take effect when Activate copies the
 * first over the second. Both are restored at construction, so a run can use saved values before
 * any fetch has finished.
 */
#include "services/web/WebRemoteConfig.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "services/web/RemoteDocument.h"

namespace zolvane {

namespace {

constexpr std::string_view kFetchedKey = "RemoteConfig_Fetched";
constexpr std::string_view kActiveKey = "RemoteConfig_Active";
/// Well beyond what start-up will wait: a late answer still serves the next run.
constexpr Seconds kFetchTimeout = 60s;

} // namespace

// Restore reads _preferences, so that member must stay declared before the two sets.
WebRemoteConfig::WebRemoteConfig(WebClient& web, std::string url, Preferences& preferences)
    : WebService(web, std::move(url)), _preferences(preferences), _fetched(Restore(kFetchedKey)),
      _active(Restore(kActiveKey)) {}

Task<> WebRemoteConfig::Fetch() {
    if (!HasAddress()) {
        // The empty set replaces what was fetched before, so the next Activate clears the active
        // values too.
        Accept({});
        co_return;
    }
    _status = FetchStatus::Pending;
    const std::optional<std::string> body = co_await Download("the remote values", _url, kFetchTimeout);
    if (!body)
        Fail("Error");
    else if (std::optional<RemoteValues> values = ParseRemoteDocument(*body))
        Accept(std::move(*values));
    else
        Fail("Invalid");
}

bool WebRemoteConfig::Activate() {
    if (_active == _fetched)
        return false;
    _active = _fetched;
    Store(kActiveKey, _active);
    return true;
}

std::string WebRemoteConfig::GetString(std::string_view key) const {
    // An unknown key gives an empty text, just like a key whose value is empty.
    const auto found = _active.find(key);
    return found == _active.end() ? std::string() : found->second;
}

void WebRemoteConfig::Accept(RemoteValues values) {
    _status = FetchStatus::Success;
    // Spares the write and the flush when nothing has changed.
    if (values == _fetched)
        return;
    _fetched = std::move(values);
    Store(kFetchedKey, _fetched);
}

void WebRemoteConfig::Fail(std::string reason) {
    _status = FetchStatus::Failure;
    _failureReason = std::move(reason);
}

RemoteValues WebRemoteConfig::Restore(std::string_view key) const {
    // With nothing saved, the default "{}" is read as an empty set.
    return ParseRemoteDocument(_preferences.GetString(key, "{}")).value_or(RemoteValues());
}

void WebRemoteConfig::Store(std::string_view key, const RemoteValues& values) {
    _preferences.SetString(key, ToJson(values));
    _preferences.Flush();
}

} // namespace zolvane
