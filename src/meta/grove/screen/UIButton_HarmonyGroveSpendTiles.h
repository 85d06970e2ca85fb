#pragma once

#include "engine/core/Task.h"
#include "engine/tween/Sequence.h"
#include "framework/audio/AudioData.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <vector>

namespace zolvane {

class AnalyticsHandler;
class CanvasGroup;
class GroveCamera;
class HarmonyGroveHandler;
class HoldLongerBubble;
class Image;
class InputsHandler;
class Label;
class ParticleEmitter;
class PointerTarget;
class UIBehaviour_HarmonyGrove;

/// Pours the stock into the current expansion: ever faster while it is held, or all of it at a tap.
///
/// Tiles leave the stock only when they land, so those in flight are never lost with the game.
class UIButton_HarmonyGroveSpendTiles final : public UIBehaviour_Component {
public:
    struct References {
        HarmonyGroveHandler& harmonyGroveHandler;
        AnalyticsHandler& analyticsHandler;
        InputsHandler& inputsHandler;
    };

    struct Parts {
        PointerTarget& button;
        CanvasGroup& canvasGroup;
        /// The body that pulses.
        Node& buttonSpendContent;
        Label& titleView;
        Label& counterView;
        /// Filled as far as the expansion is built.
        Image& ringView;
        HoldLongerBubble& descriptionView;
        const GroveCamera& camera;
        /// Where the tiles fly to.
        Node& particlesForceField;
        /// Each emits with every spend: the tiles, and what sparkles round the button and the building.
        std::vector<ParticleEmitter*> spendParticles;
        /// These play with each pulse.
        std::vector<ParticleEmitter*> pulseParticles;
        ParticleEmitter& VFX_SparkleBlastMini;
        Node& VFX_BuildingUpgrade;
    };

    UIButton_HarmonyGroveSpendTiles(Node& node, const References& references, Parts parts);

    void Activated() override;
    void Deactivated() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    UIBehaviour_HarmonyGrove& HarmonyGroveBehaviour() const;
    bool IsInTapMode() const;

    // Spending: UIButton_HarmonyGroveSpendTiles.cpp
    void OnSpendTilesButtonDown();
    void OnSpendTilesButtonUp();
    void OnSpendTilesButtonClicked();
    void StopHolding();
    Task<> SpendTilesInHoldMode();
    Task<> RunHoldTimer();
    Task<> SpendTilesInTapMode();
    /// What the stock can still give and the expansion still take, those in flight being counted.
    int SpendableTiles() const;
    void AnimateSpendTiles(int count);
    Task<> SpendOnLanding(int count);

    // Its looks: UIButton_HarmonyGroveSpendTilesView.cpp
    void ReloadTitleView();
    void ReloadCounterView();
    void ShowCallToActionAnimation();
    void StopCallToActionAnimation(bool immediately);
    Task<> EmitSpendParticles(int count);
    Task<> OnExpansionCompleted();

    References _references;
    Parts _parts;
    HarmonyGroveHandler& _harmonyGroveHandler = _references.harmonyGroveHandler;
    AudioData _clickAudioData{"button_click"};
    Task<> _spendRoutine;
    Task<> _holdTimer;
    Sequence _callToActionSequence;
    bool _isButtonDown = false;
    /// The press has lasted long enough to be no tap.
    bool _isButtonHeld = false;
    int _tilesCountInProgress = 0;
};

} // namespace zolvane
