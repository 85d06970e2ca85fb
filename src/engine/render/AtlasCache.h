#pragma once

#include "engine/core/Ambient.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPages.h"

namespace zolvane {

/// The atlases in use, by address, such as "ui/common". One that cannot be loaded is logged once and is empty.
class AtlasCache : public Ambient<AtlasCache>, public Owner {
public:
    explicit AtlasCache(Assets assets = {}) : _assets(std::move(assets)) {}

    /// Whether there is such an atlas to load. Logs nothing.
    bool CanLoad(std::string_view address) const;
    /// At once, and never null. It is quick: a page is decoded only when it is first drawn.
    std::shared_ptr<const Atlas> Load(std::string_view address);
    /// Also decodes the pages, on worker threads. It ends in a later frame.
    Task<std::shared_ptr<const Atlas>> LoadInBackground(std::string address);

    bool IsLoaded(std::string_view address) const { return _atlases.contains(address); }
    /// Each page is freed when the last sprite on it is gone.
    void Release(std::string_view address);

private:
    Assets _assets;
    AtlasPages _pages;
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> _atlases;
};

/// For builders: `LoadSprite("ui/common", "button_jade")`.
Sprite LoadSprite(std::string_view atlasAddress, std::string_view name);

} // namespace zolvane
