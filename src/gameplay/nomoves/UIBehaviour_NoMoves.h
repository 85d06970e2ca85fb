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
class UI_IAPPowerUp_Zolvane;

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
    /// Opens it over a board that is not stuck, only to ask whether the player means to give up the river race.
    void ForceShowRiverRaceView(std::string placement);
    /// Closes that question.
    void OnContinueButtonClicked();

    /// The view must stand in the layout's place for it.
    void SetShufflesSeller(UI_IAPPowerUp_Zolvane& seller);

    const NoMovesLayout& Layout() const { return _layout; }

protected:
    void ActivateContent() override;

private:
    void ReloadView();
    void ReloadViewForRiverRace();
    void ShowInPlace();
    NoMovesOffer ChooseOffer() const;
    bool SellsShuffles(NoMovesOffer offer) const;
    void Animate();
    Task<> WaitForAnimationsAndRestart();
    Task<> WaitForOwnState(Owner& boardScope);

    NoMovesLayout _layout;
    References _references;
    const UI_IAPPowerUp_Zolvane* _shufflesSeller = nullptr;
    Vec2 _cachedPosition;
    Task<> _restart;
    bool _riverRaceContentShown = false;
    bool _forceShowRiverRace = false;
    /// The source given by the game screen's restart button; empty when the popup opened by itself.
    std::string _placement;
};

} // namespace zolvane
