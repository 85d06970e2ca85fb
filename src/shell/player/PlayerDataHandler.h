#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Application;
class Preferences;
class QuillmoreAutoInitializer;
class RemoteConfigSystem;

/// Keeps the level that is shown in step with the player level. On a tester's device it also puts the tester's chosen
/// attribution in place of the real one, so that the remote overrides meant for other players can be tried.
class PlayerDataHandler : public Owner {
public:
    /// The preferences key that carries the tester's choice across a reset.
    static constexpr std::string_view kDebug_Attribution = "debug_attribution";

    struct References {
        const IntVariable& playerLevelVariable;
        IntVariable& playerDisplayedLevelVariable;
        AttributionDataVariable& attributionDataVariable;
        AttributionDataVariable& cachedAttributionDataVariable;
        AttributionDataVariable& debugAttributionDataVariable;
        QuillmoreAutoInitializer& quillmoreAutoInitializer;
        RemoteConfigSystem& remoteConfigSystem;
        Preferences& preferences;
        Application& application;
    };

    explicit PlayerDataHandler(const References& references);

    /// What the remote overrides match against.
    const AttributionData& Attribution() const { return _references.attributionDataVariable.Value(); }
    /// The tester's choice. Where it is empty, the real one applies.
    const AttributionData& DebugAttribution() const { return _references.debugAttributionDataVariable.Value(); }
    /// The real one.
    const AttributionData& CachedAttribution() const { return _references.cachedAttributionDataVariable.Value(); }

    void SetPlayerAttributionData(const AttributionData& choice);
    /// Erases all progress and quits. The next start is a first run with the tester's attribution and preset.
    void RestartGameWithSelectedAttribution();

private:
    void SetDisplayedPlayerLevel();
    void InitializePlayerAttribution();
    void OnRealAttributionArrived();
    void OnAttributionUpdated();
    void SetDefaultSyncedValue(Variable& configurable) const;

    References _references;
};

} // namespace zolvane
