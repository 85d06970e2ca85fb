#pragma once

#include "engine/core/Task.h"

namespace zolvane {

// The win screen hosts panels of the features round the levels. Each is built into its place (see `WinScreen`), and
// tells the presentation what it needs to know through one of these. The presentation moves the places.

class IWinRiverRacePanel {
public:
    virtual ~IWinRiverRacePanel() = default;

    /// The race is in progress, or is completed with its rewards unclaimed.
    virtual bool HasProgressToShow() const = 0;
    /// The grove's panel moves aside for it.
    virtual bool ShowProgressView() const = 0;
    virtual Task<> Animate() = 0;
    virtual void SetFinalState() = 0;
    virtual void SetInteractable(bool interactable) = 0;
    /// If the race is completed, opens its screen in front.
    virtual void ShowResultIfCompleted() = 0;
    /// The player is moving on: a finished race starts its cooldown.
    virtual void OnNextClicked() = 0;
};

class IWinGrovePanel {
public:
    virtual ~IWinGrovePanel() = default;

    virtual bool CanPlay() const = 0;
    virtual bool HasEnoughTilesForUpgrade() const = 0;
    virtual bool IsUnlockedForAdventures() const = 0;
    /// It hides itself when the grove cannot be played.
    virtual bool IsVisible() const = 0;
    virtual bool IsMultiplyButtonVisible() const = 0;
    virtual void Animate() = 0;
    virtual void SetFinalState() = 0;
};

class IWinWisdomPanel {
public:
    /// What a level's piece has earned.
    enum class Outcome { NoPiece, Piece, DuplicatesChest, ChallengeCompleted };

    virtual ~IWinWisdomPanel() = default;

    /// Credits the piece that the won board carried, if any. Called once for each board.
    virtual Outcome OnGameCompleted() = 0;
    virtual void Hide() = 0;
    /// Shows that piece, in place of the quote.
    virtual void Show(bool skipAnimations) = 0;
    virtual void TryClaimDuplicateRewards() = 0;
    virtual Task<> AnimateWisdomCompleted() = 0;
    /// Opens the collection screen in front. It comes back to the win screen.
    virtual void OnChallengeCompleted() = 0;
};

/// The features' wiring fills these in.
struct WinPanels {
    IWinRiverRacePanel* riverRace = nullptr;
    IWinGrovePanel* grove = nullptr;
    IWinWisdomPanel* wisdom = nullptr;
};

} // namespace zolvane
