#pragma once

#include "framework/ads/AdsSystem.h"
#include "framework/analytics/AnalyticsSystem.h"
#include "framework/attribution/AttributionSystem.h"
#include "framework/audio/AudioSystem.h"
#include "framework/bus/Facade.h"
#include "framework/conditions/Condition_IsFirstGame.h"
#include "framework/device/GamesManagerSystem.h"
#include "framework/device/HapticSystem.h"
#include "framework/device/InternetReachability.h"
#include "framework/device/WorldTimeSystem.h"
#include "framework/items/Items.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/notifications/LocalNotifSystem.h"
#include "framework/purchases/IAPSystem.h"
#include "framework/remote/RemoteConfigSystem.h"
#include "framework/support/SupportForm.h"
#include "framework/systems/Dispatcher.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "framework/systems/TimeUpdater.h"

namespace zolvane {

class Engine;
struct Services;

/// The framework's systems, and the variables they work on.
///
/// A feature's wiring is a struct like this one, and a later member of `Game`. It owns its variables and handlers, and
/// its constructor signs them up: `gameData.Add` for what is saved, `remoteConfig.Add` for what is tuned remotely,
/// `initializer.Add` for a system. Stored and remote values are in place by `initializer.MainInitHandled`.
struct Framework : Owner {
    Framework(Engine& engine, Services& services);

    Dispatcher dispatcher;
    Facade bus;
    TimeUpdater timeUpdater;
    Items items;

    /// All that is saved. That happens within a frame of every change, on pause, on quit, and at once on `saveNow`.
    QuillmoreGameData gameData;
    SimpleEvent saveNow;

    /// Progression levels won.
    IntVariable playerLevel{"PlayerData_Level"};
    LanguageVariable language{"PlayerData_Language"};
    BoolVariable soundsSetting{"Settings_Sounds", true};
    BoolVariable musicSetting{"Settings_Music", true};
    BoolVariable vibrationsSetting{"Settings_Vibrations", true};
    AttributionDataVariable attributionData{"PlayerData_Attribution"};
    BoolVariable isPayToEarnUser{"PlayerData_IsPayToEarnUser"};
    IntVariable forcedAdImpressions{"Ads_ForcedImpressions"};
    ListVariable_String notificationIds{"Notifications_ManagedIds"};
    PurchaseVariables purchaseData;
    /// This run included.
    const IntVariable& sessionCount;

    Configurable<AdSystemConfig> adsConfig;
    SupportMessageConfigurable supportConfig;

    AppKillDetection killDetection;
    QuillmoreAutoInitializer initializer{killDetection};
    StorageSystem storage;
    Condition_IsFirstGame isFirstGame{storage};
    AnalyticsSystem analytics;
    LocalizationSystem localization;
    AudioSystem audio;
    RemoteConfigSystem remoteConfig;
    AttributionSystem attribution;
    InternetReachability reachability;
    GamesManagerSystem gamesManager;
    WorldTimeSystem worldTime;
    LocalNotifSystem notifications;
    IAPSystem purchases;
    AdsSystem ads;
    HapticSystem haptics;
    SupportForm support;

private:
    void AddVariables(Engine& engine, Services& services);
    void AddSystems(Services& services);
    void AddSystem(QuillmoreSystem& system, std::initializer_list<const QuillmoreSystem*> dependencies = {});
};

} // namespace zolvane
