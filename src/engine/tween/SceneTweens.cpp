// The tweens of nodes and their components.

#include "engine/render/Graphic.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Spline.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace zolvane {

namespace {

template <typename T>
using Getter = T (Node::*)() const;
template <typename T>
using Setter = Node& (Node::*)(T);

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

template <typename T>
Tween TweenProperty(Node& node, Getter<T> get, Setter<T> set, T to, Seconds duration) {
    // The bound accessors hold a bare pointer to the node, so they must not run once it is gone.
    return Tween::To(node, std::bind_front(get, &node), std::bind_front(set, &node), to, duration);
}

/// Leaves the other axes to whatever else moves them.
template <typename T>
Tween TweenAxis(Node& node, Getter<T> get, Setter<T> set, int axis, float to, Seconds duration) {
    const auto getAxis = [&node, get, axis] { return (node.*get)()[axis]; };
    const auto setAxis = [&node, get, set, axis](float value) {
        // Read afresh at every step. A copy kept from the start would undo what a tween of another
        // axis has done since.
        T whole = (node.*get)();
        whole[axis] = value;
        (node.*set)(whole);
    };
    return Tween::To(node, getAxis, setAxis, to, duration);
}

/// Out to 1, then to and fro, each swing weaker and slower than the last, and back to 0.
float PunchOffset(float time, int swings, float elasticity) {
    // The height that a swing ends at. Four swings with an elasticity of 1 end at 1, -0.75, 0.5
    // and 0. Swing -1 stands for the rest before the first one.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing >= swings - 1)
            return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };

    // Swing n lasts n + 1 beats.
    float beats = time * static_cast<float>(swings * (swings + 1) / 2);
    int swing = 0;
    // Stops at the last swing, so that rounding at the end of the time cannot lead past it.
    while (swing < swings - 1 && beats > static_cast<float>(swing + 1))
        beats -= static_cast<float>(++swing);
    // Leaves the previous peak fast and slows down into the next.
    return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, beats / static_cast<float>(swing + 1)));
}

Tween TweenPunch(Node& node, Getter<Vec3> get, Setter<Vec3> set, Vec3 offset, Seconds duration, Punch punch) {
    // `vibrato` counts swings per second: 10 over 0.35 seconds give 3. A single swing would also
    // be the last, which ends at 0, and nothing would move, hence at least two.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(punch.vibrato) * duration.count()));
    const auto begin = [=, &node]() -> Tween::Applier {
        // The rest value is read once, when `begin` runs. Each step adds its offset to that value
        // and not to the current one, so the offsets do not pile up.
        return [=, &node, rest = (node.*get)()](float time) {
            (node.*set)(rest + offset * PunchOffset(time, swings, Clamp01(punch.elasticity)));
        };
    };
    // `PunchOffset` already shapes the motion, and another ease would distort the lengths of its
    // swings.
    return Tween::Custom(node, duration, begin).SetEase(Ease::Linear);
}

Spline SplineFrom(Vec3 start, std::vector<Vec3> through) {
    // The path runs from where the node is, so callers list only the points after that.
    through.insert(through.begin(), start);
    return Spline(std::move(through));
}

/// Keeps its rotation when there is no way to face, as at the end of a path.
void FaceAlong(Node& node, Vec3 way) {
    constexpr float kShortestWay = 1e-5f;
    // For a way of zero length both angles would come out as 0, and the node would snap round.
    if (glm::length(way) < kShortestWay)
        return;
    // A way along +z gives no turn at all, and one that climbs gives a negative pitch: (0, 1, 1)
    // gives -45 degrees. The roll is always 0.
    const float pitch = -std::atan2(way.y, std::hypot(way.x, way.z));
    node.SetWorldRotation(FromEuler(glm::degrees(Vec3(pitch, std::atan2(way.x, way.z), 0))));
}

} // namespace

Tween Tween::Move(Node& node, Vec3 to, Seconds duration) {
    return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

// The distance is measured at the call: 300 units at a speed of 150 make 2 seconds, and that
// duration stays even if the node is moved before the tween sets off.
Tween Tween::MoveAtSpeed(Node& node, Vec3 to, float speed) {
    // Without speed it would never arrive, and whatever waits for it would hang.
    return Move(node, to, Seconds(speed > 0 ? glm::distance(node.WorldPosition(), to) / speed : 0));
}

Tween Tween::LocalMove(Node& node, Vec3 to, Seconds duration) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween Tween::LocalMoveX(Node& node, float to, Seconds duration) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, kAxisX, to, duration);
}

Tween Tween::LocalMoveY(Node& node, float to, Seconds duration) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, kAxisY, to, duration);
}

Tween Tween::AnchoredMove(Node& node, Vec2 to, Seconds duration) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween Tween::AnchoredMoveX(Node& node, float to, Seconds duration) {
    return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kAxisX, to, duration);
}

Tween Tween::AnchoredMoveY(Node& node, float to, Seconds duration) {
    return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kAxisY, to, duration);
}

Tween Tween::Path(Node& node, std::vector<Vec3> through, Seconds duration, float lookAhead) {
    return Custom(node, duration, [&node, through = std::move(through), lookAhead]() -> Applier {
        // The spline is built once, when the outer function runs, from the node's position at that
        // moment. It gets a copy of the points, so the outer function keeps its own and can run
        // again.
        return [&node, spline = SplineFrom(node.WorldPosition(), through), lookAhead](float share) {
            const Vec3 place = spline.At(share);
            node.SetWorldPosition(place);
            // `lookAhead` is a share of the path: 0.01 faces the point 1% further on. At 0 or
            // below the rotation is left alone.
            if (lookAhead > 0)
                FaceAlong(node, spline.At(share + lookAhead) - place);
        };
    });
}

Tween Tween::LocalPath(Node& node, std::vector<Vec3> through, Seconds duration) {
    return Custom(node, duration, [&node, through = std::move(through)]() -> Applier {
        // The start is the local position, so the points must be in the space of the node's parent
        // as well.
        return [&node, spline = SplineFrom(node.LocalPosition(), through)](float share) {
            node.SetLocalPosition(spline.At(share));
        };
    });
}

Tween Tween::Scale(Node& node, Vec3 to, Seconds duration) {
    return TweenProperty<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween Tween::Size(Node& node, Vec2 to, Seconds duration) {
    return TweenProperty(node, &Node::Size, &Node::SetSize, to, duration);
}

Tween Tween::Width(Node& node, float to, Seconds duration) {
    return TweenAxis(node, &Node::Size, &Node::SetSize, kAxisX, to, duration);
}

Tween Tween::Rotate(Node& node, Vec3 to, Seconds duration) {
    return Custom(node, duration, [&node, target = FromEuler(to)]() -> Applier {
        return [&node, from = node.LocalRotation(), target](float share) {
            // `slerp` takes the shorter way round, so a turn by 350 degrees goes 10 degrees
            // backwards. The last step sets the target itself, free of rounding.
            node.SetLocalRotation(share == 1 ? target : glm::normalize(glm::slerp(from, target, share)));
        };
    });
}

Tween Tween::RotateBeyond360(Node& node, Vec3 to, Seconds duration) {
    // Interpolates the angles as plain numbers, so a way from 0 to 720 passes through 360 instead
    // of being cut short as in `Rotate`.
    return TweenProperty(node, &Node::LocalEuler, &Node::SetLocalEuler, to, duration);
}

Tween Tween::RotateBy(Node& node, Vec3 angles, Seconds duration) {
    return Custom(node, duration, [&node, angles]() -> Applier {
        return [&node, from = node.LocalRotation(), angles](float share) {
            // The angles are scaled before they become a rotation, so 720 degrees make two full
            // turns. Multiplied on the right, they turn the node about its own axes as they stood
            // at the start.
            node.SetLocalRotation(from * FromEuler(angles * share));
        };
    });
}

Tween Tween::PunchPosition(Node& node, Vec3 offset, Seconds duration, Punch punch) {
    return TweenPunch(node, &Node::LocalPosition, &Node::SetLocalPosition, offset, duration, punch);
}

Tween Tween::PunchRotation(Node& node, Vec3 angles, Seconds duration, Punch punch) {
    // The offset is added to the Euler angles one by one, and is not combined as a rotation.
    return TweenPunch(node, &Node::LocalEuler, &Node::SetLocalEuler, angles, duration, punch);
}

Tween Tween::PunchScale(Node& node, Vec3 offset, Seconds duration, Punch punch) {
    return TweenPunch(node, &Node::LocalScale, &Node::SetLocalScale, offset, duration, punch);
}

Tween Tween::Tint(Graphic& graphic, Color to, Seconds duration) {
    // Covers the whole colour with its alpha, so a `Fade` of the same graphic at the same time
    // would write the same alpha.
    return Field(graphic, graphic.color, to, duration);
}

Tween Tween::Fade(Graphic& graphic, float alpha, Seconds duration) {
    // Refers to the alpha alone, which leaves red, green and blue free to change meanwhile.
    return Field(graphic, graphic.color.a, alpha, duration);
}

Tween Tween::Fade(CanvasGroup& group, float alpha, Seconds duration) {
    return Field(group, group.alpha, alpha, duration);
}

} // namespace zolvane
