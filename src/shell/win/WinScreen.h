#pragma once

#include "shell/win/UIBehaviour_WinGame.h"

namespace zolvane {

class ProgressRewardsHandler;
class RewardsHandler;

/// The places that the win screen keeps for other features' panels, see `WinPanels`. Each has the size it may fill.
struct WinScreen {
    struct References {
        UIStateBase& state;
        BoardManager& boardManager;
        RewardsHandler& rewardsHandler;
        const ProgressRewardsHandler& progressRewardsHandler;
        UIBehaviour_WinGame::References behaviour;
    };

    /// Where its buttons lead.
    struct Routes {
        std::function<void()> play;
        std::function<void()> harmonyGrove;
        std::function<void()> adventure;
        std::function<void()> home;
    };

    UIBehaviour_WinGame& behaviour;
    /// These two share a row. One that is alone is centred, and may then be as wide as the stage.
    Node& riverRacePlace;
    Node& harmonyGrovePlace;
    /// Over the quote, which stays hidden while a piece is shown.
    Node& wisdomPlace;
    /// In the row of buttons, beside the small ones.
    Node& multiplyTilesPlace;
};

WinScreen BuildWinScreen(Node& canvas, const WinScreen::References& references, const WinScreen::Routes& routes);

} // namespace zolvane
