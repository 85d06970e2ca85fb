#pragma once

#include "engine/core/Timeline.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <optional>

namespace zolvane {

/// The run of one tween or sequence: its clock, loops and callbacks. Game code uses `Tween` instead.
///
/// The timeline keeps it alive and steps it, until a sequence adopts it and does both.
class Playback : public TimedActivity {
public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        /// Replaces the ease.
        std::optional<Curve> curve;
        Seconds delay{};
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool reusable = false;
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };

    explicit Playback(Seconds duration) : _duration(std::max(0.0f, duration.count())) {}

    bool IsActive() const final { return !_ended; }
    void Abandon() override;
    bool Step(Seconds deltaTime) final;

    bool IsEndless() const { return settings.loops < 0; }
    bool IsAtEnd() const { return _place == Place::AtEnd; }
    bool IsPlaying() const { return !_ended && !_paused && !IsAtEnd(); }
    /// The delay and every loop. Not for an endless one.
    Elapsed Length() const { return settings.delay + _duration * settings.loops; }
    float ElapsedShare() const;

    virtual void SetPaused(bool paused) { _paused = paused; }
    /// Goes to a time, counted from before the delay, and shows what belongs there.
    void Seek(Elapsed time);
    /// Goes back to before the start.
    void Rewind();
    void Complete();
    virtual void Kill();
    /// From now on a sequence moves it, and decides when it ends.
    void MarkAdopted() { _adopted = true; }

    Settings settings;

protected:
    /// Once, when the delay is first over.
    virtual void Begin() {}
    virtual void Show(float share) = 0;
    virtual void ShowStart() { Show(0); }
    /// Between two loops of the `Restart` type.
    virtual void WrapAround() {}

    Elapsed Duration() const { return _duration; }
    void ExtendTo(Elapsed duration) { _duration = std::max(_duration, duration); }

    /// Changes whenever it is moved or ended. Code that calls the game compares it afterwards, and steps aside if the
    /// game has taken over meanwhile.
    std::uint32_t Revision() const { return _revision; }

private:
    enum class Place { BeforeStart, UnderWay, AtEnd };

    bool Enter();
    bool TurnTo(std::int64_t loop);
    void ShowLoopAt(float timeShare);
    void Finish();
    double LoopsAt(Elapsed time) const;

    Elapsed _duration;
    Elapsed _time{};
    std::int64_t _loop = 0;
    Place _place = Place::BeforeStart;
    std::uint32_t _revision = 0;
    bool _begun = false;
    bool _paused = false;
    bool _adopted = false;
    bool _ended = false;
};

} // namespace zolvane
