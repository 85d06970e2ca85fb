#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Waits.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zolvane {

class CanvasGroup;
class Graphic;
class Node;
class Playback;

enum class LoopType { Restart, BackAndForth };

/// As a number of loops.
inline constexpr int kForever = -1;

/// How a punch swings out.
struct Punch {
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings back past the start: 0 not at all, 1 as far as it swung out.
    float elasticity = 1;
};

/// A value moving over time: `Tween::Scale(node, 1.2f, 300ms).SetEase(Ease::OutBack);`
///
/// - It plays by itself, eased out-quad unless told otherwise, and reads its start value when its delay is over.
/// - It belongs to the node, component or other `Owner` it was made for, and ends silently with it.
/// - A `Tween` is only a handle. It may be copied or dropped, and does nothing when empty or once the tween has ended.
/// - `co_await tween` waits until it has completed or was killed.
/// - Its callbacks may start, restart or kill any tween, and destroy its owner.
class Tween {
public:
    /// Sets a value for a share of the way, which an ease may carry beyond 0 and 1.
    using Applier = std::function<void(float share)>;

    Tween() = default;

    // Any value that `Lerp` takes

    template <typename T, typename Setter>
    static Tween Value(Owner& owner, T from, std::type_identity_t<T> to, Seconds duration, Setter set) {
        static_assert(!std::is_integral_v<T>, "Tween a float and round it in the setter");
        return To(
            owner, [from] { return from; }, std::move(set), to, duration);
    }

    template <typename Getter, typename Setter, typename T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(Owner& owner, Getter get, Setter set, std::type_identity_t<T> to, Seconds duration) {
        return Custom(owner, duration, [get, set, to]() -> Applier {
            // Rounding must not leave it a hair short of the target.
            return [from = T(get()), set, to](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
        });
    }

    /// The field must live as long as the owner.
    template <typename T>
    static Tween Field(Owner& owner, T& field, std::type_identity_t<T> to, Seconds duration) {
        return To(
            owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, duration);
    }

    /// `begin` runs once, when the tween starts, and returns what moves the value from then on.
    static Tween Custom(Owner& owner, Seconds duration, std::function<Applier()> begin);

    // A node's place. `Move` is in the world.

    static Tween Move(Node& node, Vec3 to, Seconds duration);
    /// Lasts as long as the way from where the node is now takes at that many world units a second.
    static Tween MoveAtSpeed(Node& node, Vec3 to, float speed);
    static Tween LocalMove(Node& node, Vec3 to, Seconds duration);
    static Tween LocalMoveX(Node& node, float to, Seconds duration);
    static Tween LocalMoveY(Node& node, float to, Seconds duration);
    static Tween AnchoredMove(Node& node, Vec2 to, Seconds duration);
    static Tween AnchoredMoveX(Node& node, float to, Seconds duration);
    static Tween AnchoredMoveY(Node& node, float to, Seconds duration);
    /// Along a `Spline` from where it is. With `lookAhead` it turns its +z to the place that share of the path ahead.
    static Tween Path(Node& node, std::vector<Vec3> through, Seconds duration, float lookAhead = 0);
    static Tween LocalPath(Node& node, std::vector<Vec3> through, Seconds duration);

    // Its scale and size

    static Tween Scale(Node& node, Vec3 to, Seconds duration);
    static Tween Scale(Node& node, float to, Seconds duration) { return Scale(node, Vec3(to), duration); }
    static Tween Size(Node& node, Vec2 to, Seconds duration);
    static Tween Width(Node& node, float to, Seconds duration);

    // Its local rotation, in degrees

    /// By the shortest way.
    static Tween Rotate(Node& node, Vec3 to, Seconds duration);
    static Tween RotateZ(Node& node, float to, Seconds duration) { return Rotate(node, {0, 0, to}, duration); }
    /// Through every angle up to the target: 1080 is three turns.
    static Tween RotateBeyond360(Node& node, Vec3 to, Seconds duration);
    /// About its own axes, on top of the rotation it has.
    static Tween RotateBy(Node& node, Vec3 angles, Seconds duration);

    // Swings about the local value it starts from, ever more weakly, and ends exactly there

    static Tween PunchPosition(Node& node, Vec3 offset, Seconds duration, Punch punch = {});
    static Tween PunchRotation(Node& node, Vec3 angles, Seconds duration, Punch punch = {});
    static Tween PunchScale(Node& node, Vec3 offset, Seconds duration, Punch punch = {});

    // Colour. These belong to the component, not to its node.

    static Tween Tint(Graphic& graphic, Color to, Seconds duration);
    static Tween Fade(Graphic& graphic, float alpha, Seconds duration);
    static Tween Fade(CanvasGroup& group, float alpha, Seconds duration);

    // All the tweens of one owner, including those that are part of another owner's sequence

    static void KillAll(const Owner& owner);
    static void CompleteAll(const Owner& owner);
    static bool IsAnyPlaying(const Owner& owner);

    // Settings, for right after it is made

    Tween SetEase(Ease ease) const;
    /// The curve's times and values run from 0 to 1.
    Tween SetEase(Curve curve) const;
    /// Before the first loop only.
    Tween SetDelay(Seconds delay) const;
    /// There and back counts as two.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Keeps it when it has completed, so that it can be restarted.
    Tween SetReusable() const;

    /// When its delay is over, before the start value is read.
    Tween OnStart(std::function<void()> callback) const;
    /// After each change of the value.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// When `Kill` or `KillAll` cuts it short; not when it completes, nor when its owner goes.
    Tween OnKill(std::function<void()> callback) const;

    // Control

    Tween Pause() const;
    void Play() const;
    /// Puts the start value back and pauses.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end, with every callback on the way. An endless tween has no end and plays on.
    void Complete() const;
    /// Ends it where it is.
    void Kill() const;

    /// Neither killed nor, unless it is reusable, completed.
    bool IsActive() const;
    /// Under way or in its delay, and not paused.
    bool IsPlaying() const;
    /// Of the time of all its loops, or of the current one if it is endless. 1 once it has ended.
    float ElapsedShare() const;

    Until operator co_await() const;

protected:
    /// Starts the playback on the owner's timeline.
    Tween(Owner& owner, const std::shared_ptr<Playback>& playback);

    /// Empty once it has ended.
    std::shared_ptr<Playback> Lock() const;

private:
    friend class Sequence;

    template <typename Action>
    Tween With(Action action) const;

    std::weak_ptr<Playback> _playback;
};

} // namespace zolvane
