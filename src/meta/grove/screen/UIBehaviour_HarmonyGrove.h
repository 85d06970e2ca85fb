/*
 * Declares the garden screen's behaviour, which receives its systems and its child views as two
 * bundles of references and owns neither bundle's targets. The spend button drives it from below:
 * it calls SnapToActiveExpansion() as it pours, ReloadView() when a press finds no upgrade due,
 * and OnAllTilesSpent() when the last tiles have landed or no expansion is left to build.
 */
#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/audio/AudioData.h"
#include "framework/ui/UIBehaviour.h"
#include "meta/grove/screen/GroveChests.h"

namespace zolvane {

class GameplayManager;
class GroveCamera;
class InputsHandler;
class ParticleEmitter;
class UIVIew_HarmonyGroveCompletion;
class UIVIew_HarmonyGroveRibbon;

/// The garden's screen. While an upgrade is due, spending is the only way on.
class UIBehaviour_HarmonyGrove final : public UIBehaviour {
public:
    struct References {
        HarmonyGroveHandler& harmonyGroveHandler;
        InputsHandler& inputsHandler;
        RewardsHandler& rewardsHandler;
        GameplayManager& gameplayManager;
        AnalyticsHandler& analyticsHandler;
        const AttributionDataVariable& attributionDataVariable;
    };

    struct Parts {
        // All of these are references, so the views must be built before this object and must
        // outlive it.
        GroveCamera& camera;
        Node& backButtonView;
        UIVIew_HarmonyGroveRibbon& ribbonView;
        CanvasGroup& uiElementsCanvasGroup;
        UIVIew_HarmonyGroveCompletion& expansionCompletionView;
        Node& playButtonView;
        Node& playAdventuresButtonView;
        Node& spendTilesButtonView;
        ParticleEmitter& VFXBuildingUnlocked;
    };

    UIBehaviour_HarmonyGrove(Node& node, ScreenSetup setup, const References& references, const Parts& parts);

    /// Shows the buttons that apply now.
    void ReloadView();
    void SnapToActiveExpansion(Seconds duration);
    /// Ends the upgrade with its chest, after the celebration if one is on.
    void OnAllTilesSpent();
    void PlayNextLevel();

private:
    void ActivateContent() override;
    void DeactivateContent() override;
    void Update(Seconds deltaTime) override;

    void AnimateAppearance();
    void OnExpansionCompleted();
    Task<> ExpansionCompletedAnimation();
    void CelebrateCompletedExpansion();
    void OpenChests();
    void OnUiStateChanged(const UIStateBase& state);
    Task<> StartNextLevelAutomatically();

    References _references;
    Parts _parts;
    // Members are initialised in the order they are declared. This one reads _references and
    // _chests reads both, so neither may be moved above what it reads.
    HarmonyGroveHandler& _harmonyGroveHandler = _references.harmonyGroveHandler;
    GroveChests _chests{_harmonyGroveHandler, _references.rewardsHandler, _references.analyticsHandler};
    AudioData _enterAudioData{"grove_enter"};
    AudioData _fireworkAudioData{"firework"};
    Task<> _celebration;
    Task<> _automaticStart;
    bool _isChestWaiting = false;
};

} // namespace zolvane
