#pragma once

#include "engine/core/Task.h"
#include "framework/events/Events.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class BoardManager;
class GameplayManager;
class InputsHandler;
class NoAdsHandler;
class StarterPackHandler;
class UIStateBase;
class UI_GameplayTutorial;

/// When a board has been dealt, lets each feature in turn show its popup, and then starts the tutorial. Each step waits
/// until the player has closed what the one before it opened.
class UIView_GameplayReady final : public UIBehaviour_Component {
public:
    struct References {
        UI_GameplayTutorial& uiGameplayTutorial;
        BoardManager& boardManager;
        const GameplayManager& gameplayManager;
        const IntVariable& completedLevelsInSessionVariable;
        const InputsHandler& inputsHandler;
        SimpleEvent& onTryShowSpecialAdOffersEvent;
        SimpleEvent& onGameplayReadyEvent;
        UIStateBase& gameState;
    };

    /// The features that are built after the game screen sign in here.
    struct Peers {
        StarterPackHandler* starterPack = nullptr;
        NoAdsHandler* noAds = nullptr;
    };

    UIView_GameplayReady(Node& node, const References& references);

    void Activated() override;
    void Deactivated() override;

    Peers peers;

private:
    void OnGameplayReady();
    void OnUiStateChanged(UIStateBase& state, bool isPopup);

    Task<> ShowGameplayStartedPopups();
    /// Returns whether any opened.
    Task<bool> ShowWisdomPopups();
    /// Follows each attempt to open a popup: gives it a frame to open, and waits until it is closed. Returns whether
    /// one opened.
    Task<bool> WaitOutPopup();
    /// Returns whether one opened.
    Task<bool> ShowRiverRacePopups();
    Task<> WaitWhilePaused();

    References _references;
    Task<> _chain;
};

} // namespace zolvane
