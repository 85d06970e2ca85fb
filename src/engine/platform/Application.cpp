/*
 * Reads the device's language and network state through the system, and raises a signal when the
 * pause or focus state changes.
 */
#include "engine/platform/Application.h"

#include <SDL_locale.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <utility>

namespace zolvane {

namespace {
std::string DeviceCulture() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry that has no language, so an empty list falls back as well.
    if (!preferred || !preferred->language)
        return "en";
    const std::string language = preferred->language;
    // These name the system's neutral locale, not a language.
    if (language == "C" || language == "POSIX")
        return "en";
    return preferred->country ? fmt::format("{}-{}", language, preferred->country) : language;
}
} // namespace

Application::Application() : Culture(DeviceCulture()) {}

std::string Application::Version() {
    return ZOLVANE_VERSION;
}

void Application::SetPaused(bool paused) {
    // The new state is stored before the signal goes out, so a handler that asks IsPaused gets the
    // new answer.
    if (std::exchange(_paused, paused) != paused)
        (paused ? OnPause : OnResume).Invoke();
}

void Application::SetFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        OnFocusChanged.Invoke(focused);
}

bool Application::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    // If the interfaces cannot be listed, the network is assumed to be there.
    if (getifaddrs(&first) != 0)
        return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    // Loopback counts: the services may be deployed on this very machine.
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if (each->ifa_flags & IFF_RUNNING)
            return true;
    return false;
}

} // namespace zolvane
