#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/tiles/TileBody.h"

namespace zolvane {

/// The movements of one tile view. Moves, scalings, rotations and the wobble are tweens of the view's node; the fly-in,
/// the turning over and the shadow's changes are not, and so neither block taps nor stop with those.
class TileMover : public Owner {
public:
    TileMover(Node& node, const TileBody& body);

    void SetScale(Vec3 scale, Seconds duration);
    /// Stops the node's other tweens.
    void SetPosition(Vec3 position, bool local, Seconds duration);
    void AddPosition(Vec3 delta, bool local, Seconds duration);
    void SetBoardPosition(Vec3 position, Seconds duration);
    void SetTileOffset(Vec3 offset, Seconds duration);
    void SetRotation(Vec3 rotation, Seconds duration);
    void SetShadow(const TileShadow& shadow, Seconds duration);
    void TurnFace(bool up, Seconds duration);
    void Wobble();

    /// A fly-in that is replaced hands its callbacks on to the next.
    void SetTankPosition(Vec3 position, float scale, float moveSpeed, const std::function<void()>& onComplete);
    /// Stops the fly-in where it is, and calls all that waited for it.
    void EndTankMove();

    bool IsMoving() const { return Tween::IsAnyPlaying(_node); }
    /// Leaves it upright, at rest and with no offset. Callbacks that still wait for a fly-in are dropped.
    void Reset();

private:
    void MoveTo(Vec3 position, bool local, Seconds duration);
    void KeepShadowLevel() const;

    Node& _node;
    const TileBody& _body;
    Vec3 _tilePosition{0};
    Vec3 _tileOffset{0};
    Tween _moveTween;
    Tween _shadowTween;
    Tween _tankMoveTween;
    std::vector<std::function<void()>> _tankMoveOnComplete;
};

} // namespace zolvane
