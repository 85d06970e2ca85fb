#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/audio/AudioData.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <array>

namespace zolvane {

class BoardManager;
class CanvasGroup;
class Image;
class ParticleEmitter;
class UIStateBase;
class UIVIew_GameplayTopBar;

/// The pictures of the three daily tiles whirl into one, which flies to the top bar. Their match ends only then.
class UIView_DailyTileCollectedAnimation final : public UIBehaviour_Component {
public:
    struct Piece {
        Node& view;
        Vec2 startPosition;
        /// Where it fits the other two.
        Vec2 endPosition;
    };

    struct Parts {
        CanvasGroup& canvasGroup;
        Image& backgroundView;
        std::array<Piece, 3> pieces;
        Node& yinYangView;
        ParticleEmitter& particles;
    };

    struct References {
        UIStateBase& state;
        BoardManager& boardManager;
        UIVIew_GameplayTopBar& topBar;
    };

    UIView_DailyTileCollectedAnimation(Node& node, const Parts& parts, const References& references);

    void Activated() override;

private:
    Task<> PlayAnimation();
    void ShowPieces();
    void WhirlPieces();
    void JoinPieces();
    void FlyToTopBar();
    void CountInTopBar();
    void Close();

    Parts _parts;
    References _references;
    AudioData _collectedAudioData{"daily_collected"};
    Vec3 _yinYangPosition;
    float _backgroundAlpha;
    Task<> _animation;
};

void BuildDailyTilesCollectedPopup(Node& canvas, const UIView_DailyTileCollectedAnimation::References& references);

} // namespace zolvane
