#include "gameplay/tiles/TileMover.h"

namespace zolvane {

namespace {

constexpr Vec3 kFaceDownEuler{0, 180, 0};
constexpr Vec3 kWobbleAngles{0, 0, 10};
constexpr Seconds kWobbleDuration = 500ms;
constexpr float kArrivedDistance = 1e-4f;

/// From a fly-in's distance, in world units, to a factor of its speed. A shift by one slot can be followed by eye, and
/// a flight across the whole board still takes only a third of a second.
const Curve& TankMoveCurve() {
    static const Curve curve = Curve::Linear({{0, 0.12f}, {1, 0.23f}, {5, 0.7f}, {15, 1.45f}});
    return curve;
}

} // namespace

TileMover::TileMover(Node& node, const TileBody& body) : Owner(node.GetTimeline()), _node(node), _body(body) {}

void TileMover::SetScale(Vec3 scale, Seconds duration) {
    if (duration > 0s)
        Tween::Scale(_node, scale, duration);
    else
        _node.SetLocalScale(scale);
}

void TileMover::SetPosition(Vec3 position, bool local, Seconds duration) {
    Tween::KillAll(_node);
    MoveTo(position, local, duration);
}

void TileMover::AddPosition(Vec3 delta, bool local, Seconds duration) {
    MoveTo((local ? _node.LocalPosition() : _node.WorldPosition()) + delta, local, duration);
}

void TileMover::MoveTo(Vec3 position, bool local, Seconds duration) {
    if (duration > 0s)
        _moveTween = local ? Tween::LocalMove(_node, position, duration) : Tween::Move(_node, position, duration);
    else if (local)
        _node.SetLocalPosition(position);
    else
        _node.SetWorldPosition(position);
}

void TileMover::SetBoardPosition(Vec3 position, Seconds duration) {
    _tilePosition = position;
    SetPosition(_tilePosition + _tileOffset, true, duration);
}

void TileMover::SetTileOffset(Vec3 offset, Seconds duration) {
    _tileOffset = offset;
    SetBoardPosition(_tilePosition, duration);
}

void TileMover::SetRotation(Vec3 rotation, Seconds duration) {
    const auto finish = [this, rotation] {
        _node.SetLocalEuler(rotation);
        KeepShadowLevel();
    };
    // A move that cuts the turn short must not leave the tile standing on its edge.
    if (duration > 0s)
        Tween::Rotate(_node, rotation, duration).OnUpdate([this] { KeepShadowLevel(); }).OnKill(finish);
    else
        finish();
}

void TileMover::KeepShadowLevel() const {
    _body.shadow.SetLocalRotation(glm::inverse(_node.LocalRotation()) * FromEuler(TileBody::kShadowEuler));
}

void TileMover::Wobble() {
    Tween::PunchRotation(_node, kWobbleAngles, kWobbleDuration).OnKill([this, rest = _node.LocalRotation()] {
        _node.SetLocalRotation(rest);
    });
}

void TileMover::SetShadow(const TileShadow& shadow, Seconds duration) {
    _shadowTween.Kill();
    if (duration <= 0s) {
        _body.PlaceShadow(shadow);
        return;
    }
    const TileShadow from{_body.shadow.LocalPosition(), Vec2(_body.shadow.LocalScale())};
    const auto step = [this, from, shadow](float share) {
        _body.PlaceShadow(
            {Lerp(from.ShadowPosition, shadow.ShadowPosition, share), Lerp(from.ShadowSize, shadow.ShadowSize, share)});
    };
    _shadowTween = Tween::Value(*this, 0.0f, 1, duration, step).SetEase(Ease::OutCirc);
}

void TileMover::TurnFace(bool up, Seconds duration) {
    const auto turn = [duration](Node& node, Vec3 euler) {
        Tween::KillAll(node);
        if (duration > 0s)
            Tween::Rotate(node, euler, duration);
        else
            node.SetLocalEuler(euler);
    };
    const Vec3 euler = up ? Vec3(0) : kFaceDownEuler;
    turn(_body.block, euler);
    turn(_body.shadow, euler + TileBody::kShadowEuler);
    _body.outlineView.GetNode().SetLocalPosition({0, up ? 1 : -1, 0});
}

void TileMover::SetTankPosition(Vec3 position, float scale, float moveSpeed, const std::function<void()>& onComplete) {
    _tankMoveTween.Kill();
    // A move to the board that outlasted the flight would take the tile back out of its slot.
    _moveTween.Kill();
    // A lesson's lift belongs to the tile's place on the board, so one that an undo brings back lands on its cell.
    _tileOffset = {};
    if (onComplete)
        _tankMoveOnComplete.push_back(onComplete);

    // It comes to the front at once, so that it flies over every tile of the board.
    const Vec3 start(Vec2(_node.WorldPosition()), position.z);
    const auto place = [this, start, position, startScale = _node.LocalScale().x, scale](float share) {
        _node.SetWorldPosition(Lerp(start, position, share)).SetLocalScale(Lerp(startScale, scale, share));
    };
    const float distance = glm::distance(start, position);
    if (distance < kArrivedDistance) {
        place(1);
        EndTankMove();
        return;
    }
    place(0);
    const Seconds duration{distance / (TankMoveCurve().Evaluate(distance) * moveSpeed)};
    _tankMoveTween = Tween::Value(*this, 0.0f, 1, duration, place).OnComplete([this] { EndTankMove(); });
}

void TileMover::EndTankMove() {
    _tankMoveTween.Kill();
    for (const auto& callback : std::exchange(_tankMoveOnComplete, {}))
        callback();
}

void TileMover::Reset() {
    _tankMoveOnComplete.clear();
    _tankMoveTween.Kill();
    _tileOffset = {};
    Tween::KillAll(_node);
    TurnFace(true, 0s);
    SetRotation({}, 0s);
    SetShadow(kDefaultShadows, 0s);
}

} // namespace zolvane
