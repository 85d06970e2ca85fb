/*
 * Brings remote values into the registered variables at start-up. The start activates the fetched
 * values, raises `OnFetch` so that each variable syncs, and only then listens for the attribution,
 * whose overrides are laid over the synced values. The QA preset comes last and is kept apart, for
 * callers that ask for it by key. On the first launch after an install or upgrade the start waits
 * for the fetch, up to a limit; otherwise it goes on at once.
 */
#include "framework/remote/RemoteConfigSystem.h"

#include "engine/core/Waits.h"
#include "engine/net/Url.h"
#include "engine/storage/Preferences.h"
#include "framework/analytics/AnalyticsCommands.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"
#include "framework/remote/RemoteConfigLog.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "framework/util/StringExtensions.h"

namespace zolvane {
namespace {

constexpr Seconds kLongestWaitForFetch = 10s;
/// Longer than the wait for the fetch, which has its own way of giving up.
constexpr Seconds kFailsafeTime = 15s;

const char* NameOf(FetchStatus status) {
    // Indexed by the status, so the names must keep the order of `FetchStatus`.
    constexpr std::array kNames{"pending", "success", "failure"};
    return kNames[static_cast<int>(status)];
}

} // namespace

RemoteConfigSystem::RemoteConfigSystem(const References& references)
    : QuillmoreSystem("RemoteConfigSystem"), _backend(references.backend), _presets(references.presets),
      _preferences(references.preferences), _initializer(references.initializer),
      _configOverrideConditionDB(references.assets),
      _overrides(_configOverrideConditionDB, references.attribution, references.isPayToEarnUser) {
    UseFailsafe(kFailsafeTime);
    // Comes before anything a caller can add, so the conditions are synced first on a fetch, and
    // any override of the conditions themselves is applied before they are used to judge the other
    // variables.
    Add(_configOverrideConditionDB);
}

void RemoteConfigSystem::Initialize() {
    QuillmoreSystem::Initialize();
    kRemoteConfigLog.Info("fetching {}", Name());
    Facade& bus = Facade::Instance();
    // Decided before `Start`, which reads it to choose whether to wait. It is also sent with the
    // first and last events.
    _isBlocking = bus.Execute(AnalyticsCommands::IsFirstLaunchAfterInstall) ||
                  bus.Execute(AnalyticsCommands::IsFirstLaunchAfterUpgrade);
    CustomAnalyticsShortcuts::LogEvent(
        "remote_config_start", {{"loading_sequence_id", _initializer.LoadingSequenceId()}, {"blocking", _isBlocking}});
    Start();
}

// Takes the variables in the order they were added. One without an overrides text is passed over
// and keeps its synced value.
void RemoteConfigSystem::AttributionUpdated(AttributionState state) {
    for (Variable* configurable : _objects)
        if (const std::string text = GetOverridesValue(*configurable); !text.empty())
            _overrides.Apply(*configurable, text, state);
}

std::string RemoteConfigSystem::GetRemoteValue(const Variable& configurable) const {
    return _backend.GetString(configurable.Key());
}

std::string RemoteConfigSystem::GetOverridesValue(const Variable& configurable) const {
    // For the key "abc" this reads "abc_generic_override".
    return _backend.GetString(configurable.Key() + "_generic_override");
}

std::optional<std::string> RemoteConfigSystem::GetPresetConfigValue(std::string_view key) const {
    // The map is filled at the end of the start, so until then no key is found.
    const auto found = _presetsValues.find(key);
    return found == _presetsValues.end() ? std::nullopt : std::optional(found->second);
}

// Only stores the name. The values of the current run stay as they are, since `LoadPreset` reads
// the name once, during the start.
void RemoteConfigSystem::SetConfigsForNextLoad(std::string_view preset) {
    if (preset.empty())
        _preferences.DeleteKey(kSAVED_PRESET_NAME);
    else
        _preferences.SetString(kSAVED_PRESET_NAME, preset);
    _preferences.Flush();
}

void RemoteConfigSystem::AddConfigurable(Variable& configurable) {
    // The pointer is kept for `AttributionUpdated`, so the variable must last as long as
    // attribution updates can arrive.
    _objects.push_back(&configurable);
    Sync(configurable);
    // The flag is ignored: the variable syncs even if nothing new was activated, which also
    // replaces an override applied since the last sync.
    OnFetch.Subscribe(configurable, [this, &configurable](bool) { Sync(configurable); });
}

void RemoteConfigSystem::Sync(Variable& configurable) const {
    // An empty text means no value, so the variable keeps what it holds, be it the shipped default
    // or an earlier value.
    if (std::string text = GetRemoteValue(configurable); !text.empty())
        configurable.Serialized_Load(std::move(text));
}

Task<> RemoteConfigSystem::Start() {
    const Task<> fetch = _backend.Fetch();
    // Without the wait, `Activate` may run while the fetch is still under way. It then activates
    // what was fetched before, and the new values are left for a later activation.
    if (_isBlocking) {
        kRemoteConfigLog.Info("Awaiting FetchAsync");
        const Elapsed deadline = GetTimeline().Time() + kLongestWaitForFetch;
        // Ends with whichever comes first: begun at 3 s, it gives up at 13 s. The second check is
        // needed to tell a finished fetch from a time-out.
        co_await Until([&] { return !fetch.IsRunning() || GetTimeline().Time() >= deadline; });
        if (fetch.IsRunning())
            GiveUpWaiting();
    }
    // Runs after a time-out too, so values from an earlier fetch can still become active.
    Activate();
    // Only now, and with the history: the sync would undo the overrides of an attribution that was known sooner.
    Facade::Instance().AddSubscriber(AttributionEvents::OnAttributionUpdate, *this,
                                     [this](AttributionState state, bool) { AttributionUpdated(state); },
                                     {.history = true});
    co_await LoadPreset();
    FinishStart();
}

void RemoteConfigSystem::GiveUpWaiting() {
    kRemoteConfigLog.Warning("FetchAsync Timeout");
    OnFetch.Invoke(false);
    // A text here is what makes `FinishStart` report the start as unsuccessful.
    _error = fmt::format("FetchAsync time out. Last fetch status: {0} with reason: {1}",
                         NameOf(_backend.LastFetchStatus()), _backend.LastFetchFailureReason());
    // Start-up goes on now; the report waits for the end of the start, which also includes the QA preset.
    MarkInitialized(SystemInitializationStatus::Error);
    ReportFetchStatus();
}

void RemoteConfigSystem::Activate() {
    const bool activated = _backend.Activate();
    kRemoteConfigLog.Info("fetched {0} Activated: {1}", Name(), activated);
    // Must follow the activation, because the variables read the active values when this is
    // raised.
    OnFetch.Invoke(activated);
    ReportFetchStatus();
}

void RemoteConfigSystem::ReportFetchStatus() const {
    const FetchStatus status = _backend.LastFetchStatus();
    Parameters parameters{{"status", NameOf(status)}};
    std::string reason;
    // Only a failure carries a reason, in lower case, such as "throttled". For other statuses the
    // parameter is absent.
    if (status == FetchStatus::Failure) {
        reason = StringExtensions::ToLower(_backend.LastFetchFailureReason());
        parameters.emplace_back("reason", reason);
    }
    kRemoteConfigAnalyticsLog.Info("remote_config_fetch: {} {}", NameOf(status), reason);
    CustomAnalyticsShortcuts::LogEvent("remote_config_fetch", std::move(parameters));
}

Task<> RemoteConfigSystem::LoadPreset() {
    const std::string name = _preferences.GetString(kSAVED_PRESET_NAME);
    // However they are encoded, "." and ".." would lead out of the presets.
    if (name.empty() || name == "." || name == "..")
        co_return;
    const std::string path = "/presets/" + PercentEncode(name);
    // Replaces the whole map, so a preset that could not be fetched leaves it empty.
    _presetsValues = co_await _presets.FetchPreset(path);
}

void RemoteConfigSystem::FinishStart() {
    // Ignored after a time-out, which has marked the system already.
    MarkInitialized(SystemInitializationStatus::Ok);
    // `success` is false only after a time-out, which alone sets the error. A fetch that failed
    // sooner shows in the "remote_config_fetch" event instead.
    CustomAnalyticsShortcuts::LogEvent("remote_config_initialized",
                                       {{"loading_sequence_id", _initializer.LoadingSequenceId()},
                                        {"success", _error.empty()},
                                        {"error", _error},
                                        {"blocking", _isBlocking},
                                        {"net_init_duration", LoadingTime()}});
}

} // namespace zolvane
