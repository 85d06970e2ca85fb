#pragma once

#include "framework/config/ExtraTilesData.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AdsDisplayHandler;
class AnalyticsHandler;
class BoardManager;
class HarmonyGroveHandler;
class Label;

/// Multiplies the tiles of the level just won, once, for watching an ad.
class UIButton_MultiplyHarmonyGrovesTiles final : public UIBehaviour_Component {
public:
    struct References {
        HarmonyGroveHandler& harmonyGroveHandler;
        AdsDisplayHandler& adsDisplayHandler;
        AnalyticsHandler& analyticsHandler;
        const BoardManager& boardManager;
        const IntVariable& playerLevelVariable;
        const ExtraTilesDataVariable_Configurable& extraTilesConfig;
    };

    UIButton_MultiplyHarmonyGrovesTiles(Node& node, const References& references, Label& textView)
        : UIBehaviour_Component(node), _references(references), _textView(textView) {}

    void Activated() override;

    bool IsVisible() const;
    void OnButtonClicked();

    /// The extra tiles are granted, and the button has gone.
    Signal<> onCompleted;

private:
    const ExtraTilesData& Config() const { return _references.extraTilesConfig.Value(); }
    bool IsOnOffer() const;
    void ReloadView();
    void OnAdEarned();
    void OnAdRewarded();
    void GrantExtraTiles();

    References _references;
    Label& _textView;
    /// By the ad on show, which has yet to close.
    bool _areTilesGranted = false;
};

} // namespace zolvane
