#pragma once

#include "engine/render/Graphic.h"
#include "engine/tween/Sequence.h"

#include <vector>

namespace zolvane {

/// A busy indicator: its circles fade in turn, all of them once in `duration`.
class CirclesLoadingAnimation : public Component {
public:
    CirclesLoadingAnimation(Node& node, std::vector<Graphic*> circles, Seconds duration);

    void Play();
    void Pause();

protected:
    /// Fills the sequence with one round. There is at least one circle.
    virtual void BuildRound(const Sequence& sequence);

    const Seconds duration;
    const std::vector<Graphic*> circles;

private:
    Sequence _sequence;
};

} // namespace zolvane
