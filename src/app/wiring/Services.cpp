/*
 * Creates the desktop back ends from the options, which supply the addresses, the device id and
 * the attribution text. The web services all share the engine's one web object.
 */
#include "app/wiring/Services.h"

#include "app/Options.h"
#include "engine/Engine.h"

namespace zolvane {

Services::Services(Engine& engine, const Options& options)
    : eventLog(options.engine.dataDirectory), analytics(eventLog, install, Application::Version()),
      attribution(eventLog, options.settings.attribution.text),
      remoteConfig(engine.web, options.settings.remoteConfigUrl, engine.preferences),
      qaPresets(engine.web, options.settings.qaPresetsUrl),
      qaDevices(engine.web, options.settings.qaDevicesUrl, options.settings.deviceId),
      connectivity(engine.web, options.settings.connectivityUrl, engine.application),
      support(engine.web, options.settings.supportUrl), worldTime(engine.web, options.settings.worldTimeUrl),
      store(engine.application.Culture) {
    // Notifications that are due are shown from the paused tick, so they appear while the
    // application is paused. The subscription holds the address of a member, so Services must stay
    // in place.
    engine.application.OnPausedTick.Subscribe(&notifications, &DesktopNotifications::ShowDue);
}

} // namespace zolvane
