#pragma once

#include "engine/core/Owner.h"
#include "meta/grove/map/GroveProgress.h"

#include <map>

namespace zolvane {

/// Loads the expansions' art, one at a time, and keeps it.
class GroveTextures : public Owner {
public:
    /// Null if it cannot be loaded. Asking again tries again.
    Task<ExpansionTexture> Load(std::string textureId);

private:
    Task<ExpansionTexture> Download(std::string textureId);

    std::map<std::string, ExpansionTexture> _loadedExpansions;
    /// A task and not a flag, so that a load cannot hold up the next however it ends.
    Task<ExpansionTexture> _download;
};

} // namespace zolvane
