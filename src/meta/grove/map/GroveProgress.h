#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace zolvane {

class Atlas;

/// The sprites of one expansion; null if they could not be loaded.
using ExpansionTexture = std::shared_ptr<const Atlas>;

/// What the map needs to know of the grove. It only ever reads.
class GroveProgress {
public:
    virtual ~GroveProgress() = default;

    virtual bool IsCurrentExpansion(const std::string& id) const = 0;
    /// How much of it is built, from 0 to 1.
    virtual float UnlockValue(const std::string& id) const = 0;
    bool IsExpansionCompleted(const std::string& id) const { return UnlockValue(id) >= 1; }

    virtual int GetExpansionArea(const std::string& id) const = 0;
    virtual bool IsAreaUnlocked(int area) const = 0;
    virtual bool IsFirstExpansionInArea(const std::string& id) const = 0;

    virtual Task<ExpansionTexture> LoadExpansion(std::string textureId) = 0;

    /// After a spend that leaves the expansion of that id incomplete.
    Signal<const std::string&> OnExpansionUpgradedEvent;
    Signal<> OnExpansionCompletedEvent;
};

} // namespace zolvane
