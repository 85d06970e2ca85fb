#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "gameplay/tiles/TileBody.h"
#include "meta/wisdom/WisdomChallengeAssets.h"
#include "meta/wisdom/WisdomChallengeData.h"

namespace zolvane {

class Image;
class ParticleEmitter;

/// One piece, as a solid tile. Once it is collected, its part of the trophy covers its face. It needs a `DepthSorter`
/// above it.
class UIView_WisdomProgressItem final : public Component {
public:
    static constexpr float kRestScale = 110;

    UIView_WisdomProgressItem(Node& node, const ThemesHandler& themesHandler, bool useBlueVersion);

    void Initialize(const WisdomChallengeAssets& assets, const WisdomPiece* piece);
    void Initialize(const Sprite& face, const WisdomPiece* piece);
    void SetTrophyPart(const Sprite& part);

    /// For a first find: it turns over to show its part of the trophy.
    void AnimateReveal(bool skip);
    void AnimateDuplicate(bool skip);

private:
    void PrepareForAnimation();
    void FinishAnimation();
    Task<> Shake();
    void ShowTrophyPart(bool show);

    const ThemesHandler& _themesHandler;
    bool _useBlueVersion;
    Node& _flareView;
    TileBody _body;
    Image& _trophyMaskView;
    ParticleEmitter& _sparkleBlast;
};

} // namespace zolvane
