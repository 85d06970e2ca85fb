#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "shell/win/WinPanels.h"

namespace zolvane {

class GameButton;
class Label;
class RiverRaceSystem;
class UIView_RiverRaceLane;

/// The race's panel on the win screen, where the player's boat gains the level just won.
class UIView_RiverRaceProgress final : public UIBehaviour_Component, public IWinRiverRacePanel {
public:
    struct Parts {
        GameButton& button;
        UIView_RiverRaceLane& lane;
        Label& levels;
    };

    UIView_RiverRaceProgress(Node& node, const Parts& parts, RiverRaceSystem& system);

    void Activated() override;

    bool HasProgressToShow() const override { return ShowProgressView(); }
    bool ShowProgressView() const override;
    Task<> Animate() override;
    void SetFinalState() override;
    void SetInteractable(bool interactable) override;
    void ShowResultIfCompleted() override;
    void OnNextClicked() override;

    /// Keeps the panel in its place after the prize has been claimed.
    bool ForceShowView = false;

private:
    void ReloadVisibility();
    void Show(int levelsBack);

    Parts _parts;
    RiverRaceSystem& _system;
};

/// Fills `place`.
UIView_RiverRaceProgress& AddRiverRaceProgress(Node& place, RiverRaceSystem& system);

} // namespace zolvane
