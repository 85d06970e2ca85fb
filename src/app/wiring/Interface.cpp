/*
 * Sets up the UI that features share and builds the main scene from a queue of builders. The
 * constructor hooks the back key and the end of purchases to the UI, gives the ad network and the
 * store their views, and queues the shared overlays. As it does so before a feature can call
 * AddScreens, the overlays come first when BuildMainScene works through the queue.
 */
#include "app/wiring/Interface.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Services.h"
#include "engine/Engine.h"
#include "engine/core/Waits.h"
#include "framework/overlays/GenericPopup.h"
#include "framework/overlays/HighlightFader.h"
#include "framework/overlays/IngameLoadingOverlay.h"
#include "services/views/TestAdView.h"
#include "services/views/TestStoreView.h"

namespace zolvane {

Interface::Interface(Engine& engine, Services& services, Framework& framework) {
    uiSystem.config.resetHistoryForStates = {&states.home};
    framework.initializer.Add(uiSystem);
    framework.dispatcher.OnBackPressed.Subscribe(&backKey, &BackKey::Press);
    framework.purchases.OnPurchaseEnded.Subscribe(*this, [this] { hideIngameLoading.Invoke(); });

    Node& overlay = engine.scenes.Overlay().CanvasRoot();
    // Both views go on the overlay scene's canvas, so they exist before the main scene is built.
    services.adNetwork.SetPresenter(&BuildTestAdView(overlay, engine.audio));
    services.store.SetPresenter(&BuildTestStoreView(overlay));
    AddScreens([this](Node& canvas) { BuildOverlays(canvas); });
}

Task<> Interface::BuildMainScene(Scene& scene) {
    // One feature a frame keeps the splash moving, and one that fails does not take the others with it.
    for (std::size_t i = 0; i < _builders.size(); ++i) {
        kInterfaceLog.Guard([&] { _builders[i](scene.CanvasRoot()); });
        // Waits after the last builder too, so three builders take three waits. The index is
        // checked against the current size after each one, so builders queued meanwhile would also
        // run.
        co_await NextFrame();
    }
}

void Interface::BuildOverlays(Node& canvas) {
    BuildGenericPopup(canvas, _genericPopup, popupOpen, popupClose, {{"exit", LoadSprite("ui/popups", "quit")}});
    BuildHighlightFader(canvas, highlightObject, deactivateHighlight);
    BuildIngameLoadingOverlay(canvas, showIngameLoading, hideIngameLoading);
}

} // namespace zolvane
