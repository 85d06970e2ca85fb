#pragma once

#include "engine/core/Math.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "shell/win/WinPanels.h"

namespace zolvane {

class BoardManager;
class CanvasGroup;
class Image;
class ParticleEmitter;
class ParticleFadeOut;
class ProgressRewardsHandler;
class UIBehaviour_WinGame;
class UIView_ProgressRewardsBar;

/// Brings the win screen's panels in one after another, and hands out what the level has earned. That happens once for
/// each won board, however often the screen is come back to.
class UIAnimation_WinScreen final : public UIBehaviour_Component {
public:
    struct References {
        BoardManager& boardManager;
        const ProgressRewardsHandler& progressRewardsHandler;
        const WinPanels& panels;
    };

    /// A node that slides in, and the place it was built at, where it comes to rest.
    struct Panel {
        Panel(Node& node);

        Node& node;
        Vec2 rest;
    };

    struct Ribbon {
        Panel view;
        Node& rightScroll;
        Image& bgImage;
        /// Clips the lettering to the part that has been unrolled.
        Node& titleWindow;
        Seconds scrollAnimationSpeed;
    };

    struct Parts {
        Ribbon ribbon;
        Panel levelView;
        Panel riverRaceProgressView;
        Panel harmonyGroveProgressView;
        Panel progressRewardsView;
        Panel bottomButtonsView;
        std::vector<Node*> branchViews;
        CanvasGroup& quoteView;
        UIView_ProgressRewardsBar& progressRewardsBar;
        ParticleEmitter& petalsParticleSystem;
        ParticleFadeOut& petalsParticleFadeOut;
        ParticleEmitter& vfxSideExplosionLeft;
        ParticleEmitter& vfxSideExplosionRight;
        /// It is there only while the presentation runs.
        Node& speedUpControl;
    };

    UIAnimation_WinScreen(Node& node, const References& references, Parts parts);

    void Activated() override;
    /// Ends the presentation where it is.
    void SkipAnimation();
    /// Hurries it to its end. It still waits for the player wherever it opens a screen.
    void SetFinalState();

private:
    // The order of things: UIAnimation_WinScreen.cpp
    Task<> Present(IWinWisdomPanel::Outcome wisdom);
    Task<> PresentOpening();
    Task<> PresentAdventure();
    Task<> PresentProgression(IWinWisdomPanel::Outcome wisdom);
    Task<> PresentRiverRace();
    Task<> PresentGrove();
    Task<> PresentWisdom(IWinWisdomPanel::Outcome wisdom);
    Task<> PresentProgressRewards(bool hasChest);
    void SetRaceInteractable(bool interactable) const;
    bool IsAdventure() const;
    UIBehaviour_WinGame& WinGame() const;
    Until Focused() const;

    // The motion: UIAnimation_WinScreenMotion.cpp
    void InitializeViews();
    void SwingBranchesIn();
    void UnrollRibbon();
    void SlideIn(const Panel& panel);
    void SlideInY(const Panel& panel);
    Delay FadeQuoteIn();
    void CompleteMotion();

    Seconds Duration(Seconds duration) const { return _speedUpAnimations ? 0s : duration; }
    Delay WaitForSeconds(Seconds duration) const { return Delay(Duration(duration)); }

    References _references;
    Parts _parts;
    std::vector<Vec3> _cachedBranchesRotation;
    Tween _unrolling;
    Task<> _presentation;
    Task<> _raceRoutine;
    Task<> _barRoutine;
    bool _speedUpAnimations = false;
};

} // namespace zolvane
