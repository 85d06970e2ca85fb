#pragma once

#include "engine/render/AtlasPage.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Sprite.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zolvane {

/// The sprites baked from one folder of art.
class Atlas {
public:
    /// Reads the atlas's description, but none of its pages. One that is missing or damaged is logged and empty.
    /// With `pages`, a page that another atlas of theirs has already is shared.
    Atlas(const Assets& assets, std::string address, AtlasPages* pages = nullptr);

    /// The file that describes the atlas of that address.
    static std::string DescriptionAddress(std::string_view address);

    const std::string& Address() const { return _address; }
    bool IsEmpty() const { return _sprites.empty(); }

    /// No sprite if there is none of that name.
    Sprite Find(std::string_view name) const;
    /// For a sprite that ought to be there: a missing one is logged, once.
    Sprite Get(std::string_view name) const;

    const std::vector<std::shared_ptr<AtlasPage>>& Pages() const { return _pages; }

private:
    void Read(const Assets& assets, AtlasPages* pages);

    std::string _address;
    std::vector<std::shared_ptr<AtlasPage>> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
    mutable std::set<std::string> _reportedMissing;
};

} // namespace zolvane
