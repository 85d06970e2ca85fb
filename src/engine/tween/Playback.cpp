#include "engine/tween/Playback.h"

#include <cmath>
#include <utility>

namespace zolvane {

namespace {

/// By copy, since a callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback)
        callback();
}

} // namespace

void Playback::Abandon() {
    _ended = true;
    ++_revision;
}

bool Playback::Step(Seconds deltaTime) {
    if (!_adopted && IsPlaying())
        Seek(_time + deltaTime);
    return !_adopted && !_ended;
}

float Playback::ElapsedShare() const {
    if (_place != Place::UnderWay)
        return IsAtEnd() ? 1.0f : 0.0f;
    const double loops = LoopsAt(_time);
    return static_cast<float>(IsEndless() ? loops - std::floor(loops) : loops / settings.loops);
}

void Playback::Seek(Elapsed time) {
    const bool reachesEnd = !IsEndless() && time >= Length() - kTimeTolerance;
    if (_ended || (reachesEnd && IsAtEnd()))
        return;
    if (time < settings.delay - kTimeTolerance) {
        Rewind();
        _time = time;
        return;
    }

    const std::uint32_t revision = ++_revision;
    const double loops = reachesEnd ? settings.loops : LoopsAt(time);
    const std::int64_t loop = reachesEnd ? settings.loops - 1 : static_cast<std::int64_t>(loops);
    _time = time;
    if (!Enter() || !TurnTo(loop))
        return;
    ShowLoopAt(static_cast<float>(loops - static_cast<double>(loop)));
    if (revision == _revision)
        Call(settings.onUpdate);
    if (revision == _revision && reachesEnd)
        Finish();
}

void Playback::Rewind() {
    ++_revision;
    _time = {};
    _loop = 0;
    if (std::exchange(_place, Place::BeforeStart) != Place::BeforeStart && _begun && !_ended)
        ShowStart();
}

void Playback::Complete() {
    if (IsEndless() || IsAtEnd())
        return;
    // Its sequence would otherwise pull it back on the next frame.
    if (std::exchange(_adopted, false))
        settings.reusable = false;
    Seek(Length());
}

void Playback::Kill() {
    if (_ended)
        return;
    Abandon();
    if (!IsAtEnd())
        Call(settings.onKill);
}

/// Returns false if a callback took over.
bool Playback::Enter() {
    const std::uint32_t revision = _revision;
    if (std::exchange(_place, Place::UnderWay) == Place::BeforeStart)
        Call(settings.onStart);
    if (revision != _revision)
        return false;
    if (!std::exchange(_begun, true))
        Begin();
    return revision == _revision;
}

/// Plays out the loop it is leaving, so that a sequence misses nothing near its end. Returns false if a callback took
/// over.
bool Playback::TurnTo(std::int64_t loop) {
    const std::uint32_t revision = _revision;
    while (_loop < loop) {
        ShowLoopAt(1);
        if (revision == _revision && settings.loopType == LoopType::Restart)
            WrapAround();
        if (revision != _revision)
            return false;
        // However long the frame, an endless tween does no more than this for it.
        _loop = IsEndless() ? loop : _loop + 1;
    }
    _loop = loop;
    return true;
}

void Playback::ShowLoopAt(float timeShare) {
    if (settings.loopType == LoopType::BackAndForth && _loop % 2 == 1)
        timeShare = 1 - timeShare;
    Show(settings.curve ? settings.curve->Evaluate(timeShare) : Evaluate(settings.ease, timeShare));
}

void Playback::Finish() {
    _place = Place::AtEnd;
    // Ended first, so that the callback finds its owner at rest.
    if (!_adopted && !settings.reusable)
        Abandon();
    Call(settings.onComplete);
}

double Playback::LoopsAt(Elapsed time) const {
    return _duration > Elapsed{} ? std::max(0.0, (time - settings.delay) / _duration) : 0;
}

} // namespace zolvane
