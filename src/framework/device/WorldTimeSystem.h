#pragma once

#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

class WorldTimeSource {
public:
    virtual ~WorldTimeSource() = default;

    /// Nothing when the time cannot be had.
    virtual Task<std::optional<DateTime>> FetchUtcNow() = 0;
};

/// Sets the game's clock right, once a run, if the device's is plainly wrong. Start-up does not wait for the answer.
class WorldTimeSystem : public QuillmoreSystem {
public:
    explicit WorldTimeSystem(WorldTimeSource& source) : QuillmoreSystem("WorldTimeSystem"), _source(source) {}

    void Initialize() override;

private:
    Task<> Synchronize();

    WorldTimeSource& _source;
};

} // namespace zolvane
