#pragma once

#include "framework/remote/OverrideSelector.h"
#include "framework/remote/RemoteConfigBackend.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

class Preferences;
class QuillmoreAutoInitializer;

/// Fetches the remote values at start-up and keeps the configurable variables in step with them.
///
/// It asks the analytics system whether to wait for the fetch, so it depends on that system.
class RemoteConfigSystem : public QuillmoreSystem {
public:
    /// The preferences key of the QA preset that a tester chose.
    static constexpr std::string_view kSAVED_PRESET_NAME = "saved_preset_name";

    struct References {
        RemoteConfigBackend& backend;
        QaPresetBackend& presets;
        Preferences& preferences;
        const QuillmoreAutoInitializer& initializer;
        const AttributionDataVariable& attribution;
        const BoolVariable& isPayToEarnUser;
        const Assets& assets;
    };

    explicit RemoteConfigSystem(const References& references);

    /// Each takes the value that an earlier run activated, at once, and is synced again on every fetch.
    template <typename... T>
    void Add(Configurable<T>&... configurables) {
        (AddConfigurable(configurables), ...);
    }

    void Initialize() override;

    /// Applies the overrides that are meant for this player's attribution.
    void AttributionUpdated(AttributionState state);

    const std::vector<Variable*>& Objects() const { return _objects; }
    /// The service's active text for the configurable, and that of its overrides. Empty when there is none.
    std::string GetRemoteValue(const Variable& configurable) const;
    std::string GetOverridesValue(const Variable& configurable) const;

    std::optional<std::string> GetPresetConfigValue(std::string_view key) const;
    /// Chooses the QA preset for the next start; an empty name chooses none.
    void SetConfigsForNextLoad(std::string_view preset);

    /// Raised with whether new values were activated. The configurables sync on it, in the order they were added.
    BoolEvent OnFetch;

private:
    void AddConfigurable(Variable& configurable);
    void Sync(Variable& configurable) const;

    Task<> Start();
    void GiveUpWaiting();
    void Activate();
    void ReportFetchStatus() const;
    Task<> LoadPreset();
    void FinishStart();

    RemoteConfigBackend& _backend;
    QaPresetBackend& _presets;
    Preferences& _preferences;
    const QuillmoreAutoInitializer& _initializer;

    ConfigOverrideConditionsVariable _configOverrideConditionDB;
    OverrideSelector _overrides;
    std::vector<Variable*> _objects;
    RemoteValues _presetsValues;
    /// Why the start failed; empty while it has not.
    std::string _error;
    bool _isBlocking = false;
};

} // namespace zolvane
