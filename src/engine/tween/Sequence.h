#pragma once

#include "engine/tween/Tween.h"

namespace zolvane {

class SequencePlayback;

/// Tweens laid out on one clock, and itself a tween, by default with a linear ease:
///
///     Sequence(*this).Append(Tween::Scale(node, 1.2f, 200ms)).Join(Tween::Fade(glow, 1, 200ms)).SetLoops(2);
///
/// Give a tween its settings before adding it. It still ends with its own owner; the sequence then goes on without it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(Seconds interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    /// Starting together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(Seconds at, const Tween& tween) const;
    /// Called each time the sequence passes that time going forwards.
    Sequence InsertCallback(Seconds at, std::function<void()> callback) const;

private:
    std::shared_ptr<SequencePlayback> LockSequence() const;
};

} // namespace zolvane
