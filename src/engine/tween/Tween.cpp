/*
 * Turns a light handle into calls on a Playback that is handed to an owner and its timeline. The
 * handle keeps a weak pointer; settings and controls go through With, which runs an action on the
 * playback if Lock finds it still active, and returns a copy of the handle for chaining. The
 * functions for a whole owner work on a snapshot of its playbacks instead.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Playback.h"

namespace zolvane {

namespace {

class ValuePlayback final : public Playback {
public:
    ValuePlayback(Seconds duration, std::function<Tween::Applier()> begin)
        : Playback(duration), _begin(std::move(begin)) {}

private:
    // Show calls the function set here, so this must have run first; an empty std::function throws
    // when called.
    void Begin() override { _apply = _begin(); }
    void Show(float share) override { _apply(share); }

    std::function<Tween::Applier()> _begin;
    Tween::Applier _apply;
};

/// A snapshot: tweens that a callback starts meanwhile are not among them.
std::vector<std::shared_ptr<Playback>> PlaybacksOf(const Owner& owner) {
    std::vector<std::shared_ptr<Playback>> playbacks;
    // Activities of other kinds cast to null and are left out.
    for (const auto& activity : owner.Activities())
        if (auto playback = std::dynamic_pointer_cast<Playback>(activity))
            playbacks.push_back(std::move(playback));
    return playbacks;
}

} // namespace

Tween::Tween(Owner& owner, const std::shared_ptr<Playback>& playback) : _playback(playback) {
    owner.Own(playback);
    owner.GetTimeline().Add(Timeline::Phase::Tweens, playback);
}

std::shared_ptr<Playback> Tween::Lock() const {
    // A playback may still be held somewhere after it has ended, so a pointer that locks is not
    // enough.
    auto playback = _playback.lock();
    return playback && playback->IsActive() ? playback : nullptr;
}

template <typename Action>
Tween Tween::With(Action action) const {
    // Copied first: the action may run a callback that destroys or reassigns this handle.
    Tween self = *this;
    // The shared pointer holds the playback for the length of the action, even if a callback makes
    // its owner let go of it.
    if (const auto playback = Lock())
        action(*playback);
    return self;
}

Tween Tween::Custom(Owner& owner, Seconds duration, std::function<Applier()> begin) {
    return {owner, std::make_shared<ValuePlayback>(duration, std::move(begin))};
}

void Tween::KillAll(const Owner& owner) {
    for (const auto& playback : PlaybacksOf(owner))
        playback->Kill();
}

void Tween::CompleteAll(const Owner& owner) {
    for (const auto& playback : PlaybacksOf(owner))
        playback->Complete();
}

bool Tween::IsAnyPlaying(const Owner& owner) {
    return std::ranges::any_of(PlaybacksOf(owner), &Playback::IsPlaying);
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Playback& playback) {
        playback.settings.ease = ease;
        // Drops a curve set earlier, so that the later call decides.
        playback.settings.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](Playback& playback) { playback.settings.curve = std::move(curve); });
}

Tween Tween::SetDelay(Seconds delay) const {
    return With([&](Playback& playback) { playback.settings.delay = std::max(Seconds{}, delay); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](Playback& playback) {
        // Zero becomes one loop; negative counts such as kForever pass through unchanged.
        playback.settings.loops = loops == 0 ? 1 : loops;
        playback.settings.loopType = type;
    });
}

Tween Tween::SetReusable() const {
    return With([](Playback& playback) { playback.settings.reusable = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](Playback& playback) { playback.settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](Playback& playback) { playback.settings.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](Playback& playback) { playback.settings.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](Playback& playback) { playback.settings.onKill = std::move(callback); });
}

Tween Tween::Pause() const {
    return With([](Playback& playback) { playback.SetPaused(true); });
}

void Tween::Play() const {
    With([](Playback& playback) { playback.SetPaused(false); });
}

void Tween::Rewind() const {
    // Were the pause to come second, it would also stop a tween that a callback set playing again
    // during the rewind.
    Pause().With([](Playback& playback) { playback.Rewind(); });
}

void Tween::Restart() const {
    // With returns its own copy of the handle, so Play still reaches the tween if a callback has
    // reassigned this one.
    With([](Playback& playback) { playback.Rewind(); }).Play();
}

void Tween::Complete() const {
    With([](Playback& playback) { playback.Complete(); });
}

void Tween::Kill() const {
    With([](Playback& playback) { playback.Kill(); });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto playback = Lock();
    return playback && playback->IsPlaying();
}

float Tween::ElapsedShare() const {
    const auto playback = Lock();
    return playback ? playback->ElapsedShare() : 1;
}

Until Tween::operator co_await() const {
    // Captures a copy of the handle, as the wait may outlast the one it was made from. A reusable
    // tween stays active when it completes, so its end is asked for as well.
    return Until([tween = *this] {
        const auto playback = tween.Lock();
        return !playback || playback->IsAtEnd();
    });
}

} // namespace zolvane
