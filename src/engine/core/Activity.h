#pragma once

namespace zolvane {

/// Anything that goes on across frames and ends with its owner: a flow, a tween.
class Activity {
public:
    virtual ~Activity() = default;

    virtual bool IsActive() const = 0;
    /// Ends it for good without running any more of the game's code. Harmless once it has ended.
    virtual void Abandon() = 0;
};

} // namespace zolvane
