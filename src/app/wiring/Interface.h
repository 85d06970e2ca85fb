#pragma once

#include "app/wiring/UIStates.h"
#include "framework/events/Events.h"
#include "framework/events/HighlightObjectEvent.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/ShowIngameLoadingEvent.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"

#include <functional>
#include <vector>

namespace zolvane {

class Engine;
class Scene;
struct Framework;
struct Services;

/// The UI system, the overlays that all features share, and the main scene, to which each feature adds its screens.
struct Interface : Owner {
    using ScreensBuilder = std::function<void(Node& canvas)>;

    Interface(Engine& engine, Services& services, Framework& framework);

    /// For a feature's wiring. The builders run when the main scene loads, in the order they were added, and by then
    /// the stored and remote values are in place.
    void AddScreens(ScreensBuilder builder) { _builders.push_back(std::move(builder)); }
    Task<> BuildMainScene(Scene& scene);

    UISystem uiSystem;
    UIStates states{uiSystem};
    BackKey backKey;

    PopupEvent popupOpen;
    SimpleEvent popupClose;
    ShowIngameLoadingEvent showIngameLoading;
    SimpleEvent hideIngameLoading;
    HighlightObjectEvent highlightObject;
    SimpleEvent deactivateHighlight;

private:
    void BuildOverlays(Node& canvas);

    UIStatePopup _genericPopup{uiSystem, "GenericPopup"};
    std::vector<ScreensBuilder> _builders;
};

} // namespace zolvane
