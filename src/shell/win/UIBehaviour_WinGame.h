#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/config/DelayNoAdOptionData.h"
#include "framework/ui/UIBehaviour.h"

namespace zolvane {

class BoardManager;
class Label;
class UIAnimation_WinScreen;
class WinQuotes;
struct WinPanels;

/// The screen that a won level ends on. It chooses the quote and the way on; `UIAnimation_WinScreen` presents them.
class UIBehaviour_WinGame final : public UIBehaviour {
public:
    struct References {
        const BoardManager& boardManager;
        WinQuotes& quotes;
        const WinPanels& panels;
        const DelayNoAdOptionDataVariable_Configurable& delayNoAdOptionConfig;
        const AttributionDataVariable& attributionDataVariable;
    };

    /// The two buttons of one way on. The small one shares its row with the grove's multiply button.
    struct RouteButtons {
        Node& small;
        Node& big;
    };

    struct Parts {
        Label& levelView;
        Label& quoteView;
        RouteButtons playButtons;
        RouteButtons harmonyGroveButtons;
        RouteButtons adventureButtons;
        CanvasGroup& nextButtonsCanvasGroup;
        UIAnimation_WinScreen& winScreenAnimation;
    };

    UIBehaviour_WinGame(Node& node, ScreenSetup setup, const References& references, const Parts& parts);

    /// No popup or other screen is in front of it.
    bool IsFocused() const;
    /// The wisdom collection is about to cover it for a while: it stays as it is meanwhile.
    void OnWisdomOverlap() { _wisdomOverlap = true; }
    /// Also for when the grove's multiply button has come or gone.
    void ReloadButtonsView();
    /// Before any of its buttons leads away.
    void OnNextClicked();

private:
    void ActivateContent() override;
    void DeactivateContent() override;
    void InitializeView();
    void ReloadQuoteView();
    const RouteButtons& Route() const;
    Task<> HoldBackNextButtons(Seconds delay);

    References _references;
    Parts _parts;
    bool _wisdomOverlap = false;
    Task<> _holdingBack;
};

} // namespace zolvane
