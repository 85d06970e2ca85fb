/*
 * Drives a clock and two timelines through a frame. BeginFrame sets the time step that Update and
 * EndFrame then use, so it must come first.
 */
#include "engine/core/Runtime.h"

namespace zolvane {

Runtime::Runtime(std::optional<DateTime> virtualStartUtc, std::optional<std::uint32_t> randomSeed)
    : _clock(virtualStartUtc), _random(randomSeed) {}

Runtime::~Runtime() {
    AbandonActivities();
}

void Runtime::BeginFrame(Seconds deltaTime) {
    _clock.Tick(deltaTime);
    _game.Advance(deltaTime);
    _overlay.Advance(deltaTime);
}

void Runtime::Update() {
    // Both game phases finish before the overlay's tweens start.
    for (Timeline* timeline : {&_game, &_overlay}) {
        timeline->Run(Timeline::Phase::Tweens);
        timeline->Run(Timeline::Phase::Flows);
    }
}

void Runtime::EndFrame() {
    _game.Run(Timeline::Phase::EndOfFrame);
    _overlay.Run(Timeline::Phase::EndOfFrame);
}

void Runtime::AbandonActivities() {
    _game.AbandonAll();
    _overlay.AbandonAll();
}

} // namespace zolvane
