/*
 * Derives the displayed level from the player level, and merges two attribution records into the
 * one that the remote overrides match against. The debug record holds the tester's choice and the
 * cached record the real attribution. Each new choice or real attribution goes through
 * SetPlayerAttributionData, which merges them on a QA device and then has the remote configuration
 * applied again. A restart carries the choice over in the preferences, where the next
 * initialization picks it up.
 */
#include "shell/player/PlayerDataHandler.h"

#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/bus/Facade.h"
#include "framework/device/GamesManagerSystem.h"
#include "framework/remote/RemoteConfigSystem.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "framework/util/MathExtensions.h"

#include <cstdint>

namespace zolvane {

PlayerDataHandler::PlayerDataHandler(const References& references) : _references(references) {
    references.playerLevelVariable.Subscribe(this, &PlayerDataHandler::SetDisplayedPlayerLevel);
    SimpleEvent& onInitialized = references.quillmoreAutoInitializer.MainInitHandled;
    onInitialized.Subscribe(this, &PlayerDataHandler::SetDisplayedPlayerLevel);
    onInitialized.Subscribe(this, &PlayerDataHandler::InitializePlayerAttribution);
}

void PlayerDataHandler::SetDisplayedPlayerLevel() {
    // Levels count from 0 and are shown from 1, so level 4 is displayed as 5. The sum is made in
    // 64 bits and then saturated, so the largest int does not overflow.
    _references.playerDisplayedLevelVariable.SetValue(
        SaturateToInt(std::int64_t{_references.playerLevelVariable.Value()} + 1));
}

void PlayerDataHandler::InitializePlayerAttribution() {
    Preferences& preferences = _references.preferences;
    if (preferences.HasKey(kDebug_Attribution)) {
        _references.debugAttributionDataVariable.Serialized_Load(preferences.GetString(kDebug_Attribution));
        // The key serves one start only. From here on the choice lives in the debug variable,
        // which the call below serializes.
        preferences.DeleteKey(kDebug_Attribution);
    }
    // Passing the debug record back to itself changes none of its fields; the call is made for the
    // merge that follows.
    SetPlayerAttributionData(DebugAttribution());

    Facade& bus = Facade::Instance();
    // The merge is skipped while the device is not known as a QA device, so it runs again when
    // that is set.
    bus.AddSubscriber(GamesManagerEvents::OnSetQADevice, *this,
                      [this] { SetPlayerAttributionData(DebugAttribution()); });
    bus.AddSubscriber(AttributionEvents::OnAttributionUpdate, *this, [this] { OnRealAttributionArrived(); });
}

void PlayerDataHandler::OnRealAttributionArrived() {
    // A record that equals the tester's choice is not cached, or the choice would take the place
    // of the real attribution.
    const AttributionData& real = Attribution();
    if (real.network == DebugAttribution().network && real.campaign == DebugAttribution().campaign)
        return;
    _references.cachedAttributionDataVariable.SetValue({.network = real.network, .campaign = real.campaign});
    SetPlayerAttributionData(DebugAttribution());
}

void PlayerDataHandler::SetPlayerAttributionData(const AttributionData& choice) {
    AttributionData& debug = _references.debugAttributionDataVariable.Edit();
    debug.network = choice.network;
    debug.campaign = choice.campaign;
    _references.debugAttributionDataVariable.ForceSerialize();
    // The choice is stored on every device, but takes effect only on a QA device.
    if (!Facade::Instance().Execute(GamesManagerCommands::IsQADevice))
        return;

    AttributionData& attribution = _references.attributionDataVariable.Edit();
    // Each field falls back on its own: a debug network "a" with an empty campaign gives network
    // "a" and the cached campaign.
    attribution.network = debug.network.empty() ? CachedAttribution().network : debug.network;
    attribution.campaign = debug.campaign.empty() ? CachedAttribution().campaign : debug.campaign;
    OnAttributionUpdated();
    _references.attributionDataVariable.ForceSerialize();
}

void PlayerDataHandler::OnAttributionUpdated() {
    RemoteConfigSystem& remote = _references.remoteConfigSystem;
    // The overrides of the attribution so far are undone first.
    for (Variable* configurable : remote.Objects())
        if (!remote.GetOverridesValue(*configurable).empty())
            SetDefaultSyncedValue(*configurable);
    // Must follow the loop, which would otherwise wipe out the overrides that this call brings in.
    remote.AttributionUpdated(AttributionState::Final);
}

void PlayerDataHandler::SetDefaultSyncedValue(Variable& configurable) const {
    const RemoteConfigSystem& remote = _references.remoteConfigSystem;
    // A preset value wins over the remote one. If the text comes out empty, the variable keeps the
    // value it has.
    std::string text = remote.GetPresetConfigValue(configurable.Key()).value_or(remote.GetRemoteValue(configurable));
    if (!text.empty())
        configurable.Serialized_Load(std::move(text));
}

void PlayerDataHandler::RestartGameWithSelectedAttribution() {
    Preferences& preferences = _references.preferences;
    // Read before DeleteAll, which erases it with the rest.
    const std::string preset = preferences.GetString(RemoteConfigSystem::kSAVED_PRESET_NAME);
    preferences.DeleteAll();
    if (!preset.empty())
        preferences.SetString(RemoteConfigSystem::kSAVED_PRESET_NAME, preset);
    // InitializePlayerAttribution hands this text to Serialized_Load on the next start, so the two
    // formats must match.
    preferences.SetString(kDebug_Attribution, _references.debugAttributionDataVariable.DisplayValue());
    // Or the save on quitting would write the old game back.
    preferences.FlushAndSeal();
    _references.application.Quit();
}

} // namespace zolvane
