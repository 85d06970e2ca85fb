#pragma once

#include "engine/tween/Tween.h"
#include "framework/audio/AudioData.h"
#include "framework/config/ExtraTilesData.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class BoardManager;
class GiftGlow;
class HarmonyGroveHandler;
class Label;
class ParticleEmitter;
class UI_ProgressBarRect;

/// On the win screen: the level's tiles flow into the bar towards the next upgrade.
class UIView_HarmonyGroveProgress final : public UIBehaviour_Component {
public:
    struct References {
        const HarmonyGroveHandler& harmonyGroveHandler;
        const BoardManager& boardManager;
        const ExtraTilesDataVariable_Configurable& extraTilesConfig;
    };

    struct Parts {
        Label& tilesCounterView;
        UI_ProgressBarRect& progressBarView;
        Label& progressBarValueView;
        Node& particlesForceField;
        /// The count-up lasts as long as it emits.
        ParticleEmitter& tilesParticleSystem;
        ParticleEmitter& sparkleBlastParticleSystem;
        Label& tilesMultiplierView;
        GiftGlow& giftGlow;
    };

    UIView_HarmonyGroveProgress(Node& node, const References& references, const Parts& parts);

    void Activated() override;
    void Deactivated() override;

    void Animate();
    void SetFinalState();
    void OnRewardsMultiplied();

private:
    /// Unless `isFinal`, the bar shows the stock without the tiles that were last added.
    void ReloadView(bool isFinal);
    void UpdateProgressBar(int progress);
    void CountUp(float share);
    void FinishCountUp();
    void StopAnimating();
    void ShowFinalValues();

    References _references;
    Parts _parts;
    AudioData _collectTilesAudioData{"tiles_collect", 60ms};
    const Vec2 _multiplierStartPosition;
    int _multiplier = 1;
    /// The board level whose final state has been shown.
    int _animatedForLevel = -1;
    Tween _tweener;
};

} // namespace zolvane
