/*
 * Starts at most one endless animation on a tile's body. Start first clears the shine and height
 * left on the pictures, then lets a floating item bob, else ice shine, else a tile with a badge.
 * The tweens belong to the caller's owner, and TurnOf offsets them so that tiles of different
 * turns are out of step.
 */
#include "gameplay/tiles/TileIdleAnimations.h"

#include "board/tiles/TileData.h"
#include "engine/tween/Sequence.h"
#include "gameplay/tiles/TileBody.h"

namespace zolvane::TileIdleAnimations {

namespace {

constexpr float kFloatHeight = 0.16f;
constexpr Seconds kFloatDuration = 1300ms;

constexpr Seconds kShineDuration = 700ms;
constexpr Seconds kShinePause = 4200ms;

/// Tiles take turns, which looks livelier and keeps the draw calls of a shine few.
constexpr int kTurns = 7;

float TurnOf(const TileData& tile) {
    return static_cast<float>(tile.ID() % kTurns) / kTurns;
}

// Keeps z, because a face's depth is the plane chosen for its atlas.
void SetHeight(Node& picture, float height) {
    picture.SetLocalPosition({0, height, picture.LocalPosition().z});
}

void Float(Owner& owner, Node& picture, float turn) {
    Tween::Value(owner, 0.0f, kFloatHeight, kFloatDuration, [&picture](float height) { SetHeight(picture, height); })
        .SetEase(Ease::InOutSine)
        .SetDelay(kFloatDuration * turn)
        .SetLoops(kForever, LoopType::BackAndForth);
}

// A cycle lasts 4900ms, so the seven turns lie 700ms apart, exactly one shine. Tile 10 has turn
// 3/7 and waits 2100ms.
void Shine(Owner& owner, SpriteGraphic& picture, float turn) {
    const auto setShine = [&picture](float shine) { picture.shine = shine; };
    Sequence(owner)
        .Append(Tween::Value(owner, 0.0f, 1, kShineDuration, setShine).SetEase(Ease::InOutSine))
        .AppendInterval(kShinePause)
        .SetDelay((kShineDuration + kShinePause) * turn)
        .SetLoops(kForever);
}

} // namespace

void Start(Owner& owner, const TileData& tile, const TileBody& body) {
    body.faceView.shine = body.badgeView.shine = body.freezeView.shine = 0;
    SetHeight(body.faceView.GetNode(), 0);

    // The last case reads the badge's sprite, so the body must already be dressed for this tile.
    if (tile.IsFloatingItem())
        Float(owner, body.faceView.GetNode(), TurnOf(tile));
    else if (tile.IsFrozen())
        Shine(owner, body.freezeView, TurnOf(tile));
    else if (body.badgeView.sprite)
        Shine(owner, tile.IsFireworkEffect() ? body.faceView : body.badgeView, TurnOf(tile));
}

} // namespace zolvane::TileIdleAnimations
