#include "engine/render/AtlasPages.h"

namespace zolvane {

std::shared_ptr<AtlasPage> AtlasPages::Get(const Assets& assets, Vec2Int size, const std::string& fullAddress,
                                           const std::string& halfAddress) {
    // Pages whose atlases have all gone are forgotten here, so that the map keeps no more than is in use.
    std::erase_if(_pages, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<AtlasPage>& entry = _pages[fullAddress];
    std::shared_ptr<AtlasPage> page = entry.lock();
    if (!page || page->Size() != size) {
        page = std::make_shared<AtlasPage>(assets, size, fullAddress, halfAddress);
        entry = page;
    }
    return page;
}

} // namespace zolvane
