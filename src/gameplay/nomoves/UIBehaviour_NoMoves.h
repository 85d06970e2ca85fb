#pragma once

#include "framework/ui/UIBehaviour.h"
#include "framework/variables/Variables.h"
#include "gameplay/nomoves/NoMovesLayout.h"

namespace zolvane {

class AdsDisplayHandler;
class AnalyticsHandler;
class BoardManager;
class GameplayManager;
class PowerUpsHandler;

/// Opens when the player is stuck, and offers the power-up that gets the board going again, or a restart.
class UIBehaviour_NoMoves final : public UIBehaviour {
public:
    struct References {
        IntVariable& noMovesShownCountVariable;
        PowerUpsHandler& powerUpsHandler;
        BoardManager& boardManager;
        GameplayManager& gameplayManager;
        const AnalyticsHandler& analyticsHandler;
        AdsDisplayHandler& adsDisplayHandler;
        const UIStateBase& gameState;
    };

    UIBehaviour_NoMoves(Node& node, ScreenSetup setup, NoMovesLayout layout, const References& references);

    void OnRestartGameButtonClicked();
    /// The board is beyond saving without the popup, so closing it leaves the level.
    void OnCloseButtonClicked();

    const NoMovesLayout& Layout() const { return _layout; }

protected:
    void ActivateContent() override;

private:
    void ReloadView();
    NoMovesOffer ChooseOffer() const;
    void Animate();
    Task<> WaitForAnimationsAndRestart();
    Task<> WaitForOwnState(Owner& boardScope);

    NoMovesLayout _layout;
    References _references;
    Vec2 _cachedPosition;
    Task<> _restart;
};

} // namespace zolvane
