/*
 * Connects the framework's systems to the device services and decides the order in which they
 * start. The constructor builds the systems around shared variables, hooks them to the engine's
 * events, and then signs up the variables before the systems. Start-up order comes from declared
 * dependencies: storage leads to analytics, then the remote config, then attribution, then ads.
 */
#include "app/wiring/Framework.h"

#include "app/wiring/Services.h"
#include "engine/Engine.h"

namespace zolvane {

namespace {

/// How long start-up waits for an answer that the game can do without. It is taken in whenever it comes.
constexpr Seconds kLongestOptionalWait = 0.5s;

} // namespace

// Members are built in the header's order, not in the order of this list. `storage` must stay
// ahead of `isFirstGame`, and that ahead of `localization`, because each takes the one before it.
Framework::Framework(Engine& engine, Services& services)
    : gameData(engine.preferences), sessionCount(services.install.sessionCount), adsConfig(engine.assets),
      supportConfig(engine.assets), killDetection(engine.application, engine.preferences),
      storage(engine.preferences, gameData, playerLevel), analytics(services.analytics),
      localization(engine.assets, language, isFirstGame, engine.application.Culture),
      audio(engine.audio, soundsSetting, musicSetting),
      remoteConfig({services.remoteConfig, services.qaPresets, engine.preferences, initializer, attributionData,
                    isPayToEarnUser, engine.assets}),
      attribution(services.attribution, attributionData), reachability(services.connectivity),
      gamesManager(services.qaDevices), worldTime(services.worldTime),
      notifications(engine.application, services.notifications, notificationIds, saveNow),
      purchases(services.store, purchaseData, saveNow),
      ads({adsConfig, playerLevel, purchaseData.boughtNoAds}, services.adNetwork, forcedAdImpressions),
      haptics(services.haptics, vibrationsSetting), support(services.support, supportConfig) {
    engine.OnFrame.Subscribe(*this, [this] { dispatcher.Update(); });
    engine.application.OnBackKey.Subscribe(*this, [this] { dispatcher.PressBack(); });
    // Passes each change of connection on to the ad network, so that it follows `reachability` and
    // needs no check of its own.
    reachability.OnInternetConnectionChanged.Subscribe(&services.adNetwork, &TestAdNetwork::SetOnline);
    AddVariables(engine, services);
    AddSystems(services);
}

void Framework::AddVariables(Engine& engine, Services& services) {
    gameData.Add(playerLevel, language, soundsSetting, musicSetting, vibrationsSetting, attributionData,
                 isPayToEarnUser, forcedAdImpressions, notificationIds);
    gameData.Add(purchaseData.history, purchaseData.pending, purchaseData.boughtNoAds);
    // These belong to the services, but are saved along with the game's own data.
    gameData.Add(services.install.sessionCount, services.install.secondsSpent, services.install.lastVersion,
                 services.notificationSchedule);
    // The list holds pointers because an initializer list cannot hold references, and the events
    // themselves have to be subscribed to, not copies.
    for (SimpleEvent* event : {&saveNow, &engine.application.OnPause, &engine.application.OnQuit})
        gameData.SaveOn(*event);

    remoteConfig.Add(adsConfig, supportConfig);
}

void Framework::AddSystems(Services& services) {
    initializer.Add(services.summitry.CreateSubsystem());
    initializer.Add(services.review.CreateSubsystem());

    AddSystem(storage);
    AddSystem(analytics, {&storage});
    AddSystem(localization, {&storage});
    AddSystem(audio, {&storage});
    AddSystem(notifications, {&storage});
    // Purchases and attribution wait for this system, and ads wait for attribution, so a slow step
    // here delays all three.
    AddSystem(remoteConfig, {&analytics});
    AddSystem(attribution, {&remoteConfig});
    AddSystem(purchases, {&remoteConfig});
    AddSystem(ads, {&attribution});
    AddSystem(reachability);
    AddSystem(gamesManager);
    AddSystem(worldTime);

    // Nothing above depends on these two, so no other system added here is waiting for their
    // answer.
    reachability.UseFailsafe(kLongestOptionalWait);
    gamesManager.UseFailsafe(kLongestOptionalWait);
}

// Dependencies are declared before the system reaches the initializer. Each pointer is
// dereferenced, so none may be null; an empty list means that the system waits for nothing.
void Framework::AddSystem(QuillmoreSystem& system, std::initializer_list<const QuillmoreSystem*> dependencies) {
    for (const QuillmoreSystem* dependency : dependencies)
        system.DependsOn(*dependency);
    initializer.Add(system);
}

} // namespace zolvane
