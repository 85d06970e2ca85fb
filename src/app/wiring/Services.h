/*
 * Owns the back ends that the framework's systems talk to: local logs in place of online
 * analytics, test versions of ads and store, and web clients. Several are built from members
 * declared above them, so the order of declaration is part of the design.
 */
#pragma once

#include "services/ads/TestAdNetwork.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/LocalAttribution.h"
#include "services/analytics/LocalEngagement.h"
#include "services/device/DesktopHaptics.h"
#include "services/device/DesktopNotifications.h"
#include "services/store/TestStore.h"
#include "services/web/WebConnectivityProbe.h"
#include "services/web/WebQADeviceList.h"
#include "services/web/WebQaPresets.h"
#include "services/web/WebRemoteConfig.h"
#include "services/web/WebSupport.h"
#include "services/web/WebWorldTime.h"

namespace zolvane {

class Engine;
struct Options;

/// The back ends that stand behind the framework's systems on a desktop. A port to another platform swaps them here.
struct Services {
    Services(Engine& engine, const Options& options);

    InstallVariables install;
    // Declared before the notifications at the end, which are built on it.
    ReactiveVariable<NotificationSchedule> notificationSchedule{"Notifications_Schedule"};

    // Must stay above analytics, attribution, summitry and review, which all receive this one log.
    EventLog eventLog;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalSummitry summitry{eventLog};
    LocalAppReview review{eventLog};

    WebRemoteConfig remoteConfig;
    WebQaPresets qaPresets;
    WebQADeviceList qaDevices;
    WebConnectivityProbe connectivity;
    WebSupport support;
    WebWorldTime worldTime;

    // Interface gives this and the store their presenters, so neither has a view until it is
    // constructed.
    TestAdNetwork adNetwork;
    TestStore store;
    DesktopHaptics haptics;
    DesktopNotifications notifications{notificationSchedule};
};

} // namespace zolvane
