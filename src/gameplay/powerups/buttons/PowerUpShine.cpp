/*
 * Opens a light behind a button, holds it and closes it again. AddPowerUpShine builds the node and
 * its picture, and the component keeps that node switched off except while Flash runs.
 */
#include "gameplay/powerups/buttons/PowerUpShine.h"

#include "engine/tween/Sequence.h"
#include "framework/look/Pictures.h"
#include "gameplay/powerups/effects/PowerUpParticles.h"

namespace zolvane {

namespace {

constexpr float kShineScale = 0.95f;
constexpr Seconds kShineTransition = 200ms;
/// How far the light reaches beyond the button, in button heights.
constexpr float kShineReach = 0.55f;
constexpr Seconds kShineTurn = 8s;

} // namespace

PowerUpShine::PowerUpShine(Node& node) : Component(node) {
    node.SetActive(false);
}

void PowerUpShine::Flash(Seconds hold) {
    Node& node = GetNode();
    if (!node.IsActive())
        node.SetLocalScale(0).SetActive(true);
    // A second flash must drop the first, whose ending would otherwise switch the node off in the
    // middle of this one. The light then opens from whatever scale it had reached.
    Tween::KillAll(node);
    Sequence(node)
        .Append(Tween::Scale(node, kShineScale, kShineTransition).SetEase(Ease::OutQuart))
        .AppendInterval(hold)
        .Append(Tween::Scale(node, 0, kShineTransition).SetEase(Ease::InQuart))
        .OnComplete([&node] { node.SetActive(false); });
}

PowerUpShine& AddPowerUpShine(Node& button) {
    const Vec2 size = button.Size();
    Node& root = button.AddChild("Shine");
    root.SetSiblingIndex(0);
    // The reach is taken from the height alone, so the margin is the same on all sides: a 200 by
    // 100 button gets a 310 by 210 picture.
    Node& rays = AddPicture(root, PowerUpSprite("shine"), {}, size + 2 * kShineReach * size.y).GetNode();
    // An oblong light would stick out at odd angles as it turned, so it stays still.
    if (size.x == size.y)
        Tween::RotateBeyond360(rays, {0, 0, -360}, kShineTurn).SetEase(Ease::Linear).SetLoops(kForever);
    return root.Add<PowerUpShine>();
}

} // namespace zolvane
