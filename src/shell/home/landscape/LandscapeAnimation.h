#pragma once

#include "engine/core/Random.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// A value that is drawn anew each time, so that the landscape never quite repeats itself.
struct Between {
    float min = 0;
    float max = 0;

    float Draw() const { return RandomRange(min, max); }
    Seconds DrawSeconds() const { return Seconds(Draw()); }
};

/// A part of the landscape that moves for as long as its screen is open.
class LandscapeAnimation : public UIBehaviour_Component {
public:
    using UIBehaviour_Component::UIBehaviour_Component;

    void Activated() override;
    /// Ends its flows and the tweens of its node.
    void Deactivated() override;

protected:
    virtual void Play() = 0;
    /// Puts it back as it should be found next time.
    virtual void Rest() {}

    /// How long it takes to travel that many canvas units, at a pace drawn in seconds a thousand.
    static Seconds TravelTime(float distance, Between pace) { return distance / 1000 * pace.DrawSeconds(); }
};

} // namespace zolvane
