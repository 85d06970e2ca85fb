#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Timeline.h"

namespace zolvane {

/// Time and chance for one run of the game. It must be built first and destroyed last.
class Runtime : public Ambient<Runtime> {
public:
    explicit Runtime(std::optional<DateTime> virtualStartUtc = {}, std::optional<std::uint32_t> randomSeed = {});
    ~Runtime();

    /// Where the game runs. It is held while something from outside, such as an ad, covers the game.
    Timeline& GameTimeline() { return _game; }
    /// For whatever covers the game. It is never held.
    Timeline& OverlayTimeline() { return _overlay; }

    void BeginFrame(Seconds deltaTime);
    /// Steps the tweens, then resumes the flows that are due.
    void Update();
    void EndFrame();

    /// Ends every flow and tween. Called before the game is torn down, while all they point at still exists.
    void AbandonActivities();

private:
    Clock _clock;
    RandomSource _random;
    Timeline _game;
    Timeline _overlay;
};

} // namespace zolvane
