#pragma once

#include "engine/render/AtlasPage.h"

#include <map>
#include <memory>
#include <string>

namespace zolvane {

/// The pages that atlases draw from, by file. Atlases baked onto the same pages then share one texture, and so their
/// sprites one draw call.
class AtlasPages {
public:
    std::shared_ptr<AtlasPage> Get(const Assets& assets, Vec2Int size, const std::string& fullAddress,
                                   const std::string& halfAddress);

private:
    std::map<std::string, std::weak_ptr<AtlasPage>, std::less<>> _pages;
};

} // namespace zolvane
