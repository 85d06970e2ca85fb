/*
 * Plays tweens and callbacks as parts of one tween by seeking them. The public methods lock the
 * playback behind the handle and pass the call on, or do nothing once it has ended.
 * SequencePlayback keeps its parts ordered by start, turns the share it is given into a time, and
 * seeks the parts to that time less their own start.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/Playback.h"

namespace zolvane {

namespace {

/// A moment in a sequence: it shows nothing and takes no time.
class Cue final : public Playback {
public:
    explicit Cue(std::function<void()> callback) : Playback(0s) { settings.onComplete = std::move(callback); }

private:
    void Show(float) override {}
};

} // namespace

class SequencePlayback final : public Playback {
public:
    SequencePlayback() : Playback(0s) { settings.ease = Ease::Linear; }

    void Append(std::shared_ptr<Playback> part) {
        // Adds no time but moves the join point to the present end. After 300ms of parts, this one
        // and a later Join both start at 300ms.
        AppendInterval(0s);
        Join(std::move(part));
    }

    void AppendInterval(Seconds interval) {
        _lastAppendedAt = Duration();
        ExtendTo(Duration() + interval);
    }

    void Join(std::shared_ptr<Playback> part) { Insert(_lastAppendedAt, std::move(part)); }

    void Insert(Elapsed start, std::shared_ptr<Playback> part) {
        if (!part)
            return;
        if (part->IsEndless()) {
            kCoreLog.Error("An endless tween cannot be part of a sequence; it plays once");
            part->settings.loops = 1;
        }
        part->MarkAdopted();
        // SetPaused below reaches only the parts already in the list, so a new one takes on the
        // present state here.
        part->SetPaused(!IsPlaying());
        ExtendTo(start + part->Length());
        // A part goes behind those with the same start, so equal starts keep the order in which
        // they were added.
        _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, std::move(part)});
    }

    void SetPaused(bool paused) override {
        Playback::SetPaused(paused);
        for (const Entry& entry : _entries)
            entry.part->SetPaused(paused);
    }

    void Abandon() override {
        Playback::Abandon();
        for (const Entry& entry : _entries)
            entry.part->Abandon();
    }

    // Loops over a copy, as a kill callback may add to this sequence and so move its entries.
    void Kill() override {
        // The parts first, or they would be abandoned without their callbacks.
        for (const Entry& entry : std::vector(_entries))
            entry.part->Kill();
        Playback::Kill();
    }

private:
    struct Entry {
        Elapsed start;
        std::shared_ptr<Playback> part;
    };

    // Clamped because an ease may overshoot: of 2s, a share of 1.1 still seeks to 2s.
    void Show(float share) override { SeekParts(Duration() * Clamp01(share)); }
    // Before zero, so that even a part starting at 0 is sought to a time ahead of its start.
    void ShowStart() override { SeekParts(-1s); }
    void WrapAround() override { ShowStart(); }

    /// In the direction of travel, so that of several parts moving one value the right one has the last word.
    void SeekParts(Elapsed time) {
        // Stores the new time and compares it with the last one; standing still counts as
        // forwards.
        const bool forwards = time >= std::exchange(_cursor, time);
        // A callback run by a part may change the revision, which ends this pass early.
        const std::uint32_t revision = Revision();
        for (std::size_t i = 0; i < _entries.size() && revision == Revision(); ++i) {
            const Entry& entry = _entries[forwards ? i : _entries.size() - 1 - i];
            entry.part->Seek(time - entry.start);
        }
    }

    /// In order of their start.
    std::vector<Entry> _entries;
    Elapsed _lastAppendedAt{};
    Elapsed _cursor{};
};

Sequence::Sequence(Owner& owner) : Tween(owner, std::make_shared<SequencePlayback>()) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (const auto sequence = LockSequence())
        sequence->Append(tween.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    if (const auto sequence = LockSequence())
        sequence->AppendInterval(interval);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto sequence = LockSequence())
        sequence->Append(std::make_shared<Cue>(std::move(callback)));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto sequence = LockSequence())
        sequence->Join(tween.Lock());
    return *this;
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
    if (const auto sequence = LockSequence())
        sequence->Insert(at, tween.Lock());
    return *this;
}

Sequence Sequence::InsertCallback(Seconds at, std::function<void()> callback) const {
    if (const auto sequence = LockSequence())
        sequence->Insert(at, std::make_shared<Cue>(std::move(callback)));
    return *this;
}

std::shared_ptr<SequencePlayback> Sequence::LockSequence() const {
    // The cast holds because a Sequence gets its playback from the constructor above, which makes
    // this type. Null stays null.
    return std::static_pointer_cast<SequencePlayback>(Lock());
}

} // namespace zolvane
