/*
 * Reads a baked JSON description into sprites that can be found by name. Pages are read before
 * sprites, because each sprite names its page by index and needs that page's size to work out its
 * texture coordinates. An atlas is loaded whole or left empty, and the lookups return copies that
 * share ownership of the page.
 */
#include "engine/render/Atlas.h"

#include "engine/render/RenderLog.h"

#include <nlohmann/json.hpp>

namespace zolvane {

namespace {
Vec2 ReadPair(const nlohmann::json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// The rectangle is x, y, width and height in page pixels, with y counted downwards, so the
// sprite's bottom has the larger v. On a page of 100 by 100, the rectangle 10, 20, 30, 40 gives a
// bottom left of (0.1, 0.6) and a top right of (0.4, 0.2).
Sprite ReadSprite(const nlohmann::json& record, std::shared_ptr<Texture> page) {
    const Vec2 pageSize = page->Size();
    const Vec2 topLeft = ReadPair(record.at("rect")) / pageSize;
    const Vec2 bottomRight = topLeft + ReadPair(record.at("rect"), 2) / pageSize;
    const auto& border = record.at("border");
    return {
        .texture = std::move(page),
        .uvBottomLeft{topLeft.x, bottomRight.y},
        .uvTopRight{bottomRight.x, topLeft.y},
        .size = ReadPair(record.at("size")),
        .pivot = ReadPair(record.at("pivot")),
        .border{border.at(0), border.at(1), border.at(2), border.at(3)},
        .opaque = record.at("opaque"),
    };
}
} // namespace

Atlas::Atlas(const Assets& assets, std::string address, AtlasPages* pages) : _address(std::move(address)) {
    try {
        Read(assets, pages);
    } catch (const std::exception& error) {
        kRenderLog.Error("Cannot load the atlas \"{}\": {}", _address, error.what());
        // Reading may have failed halfway, so whatever was already read is dropped.
        _pages.clear();
        _sprites.clear();
    }
}

std::string Atlas::DescriptionAddress(std::string_view address) {
    return fmt::format("art/{}.atlas.json", address);
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found != _sprites.end() ? found->second : Sprite();
}

Sprite Atlas::Get(std::string_view name) const {
    Sprite sprite = Find(name);
    // An empty atlas is skipped, since a failed load was logged already. `emplace` succeeds only
    // for a name not yet reported.
    if (!sprite && !IsEmpty() && _reportedMissing.emplace(name).second)
        kRenderLog.Error("The atlas \"{}\" has no sprite \"{}\"", _address, name);
    return sprite;
}

void Atlas::Read(const Assets& assets, AtlasPages* pages) {
    const std::string file = DescriptionAddress(_address);
    // Page files are named relative to the description: "ui/common" gives the folder "art/ui/".
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    const auto description = nlohmann::json::parse(assets.Read(file));

    for (const auto& page : description.at("pages")) {
        const Vec2Int size(page.at("width").get<int>(), page.at("height").get<int>());
        const std::string full = folder + page.at("full").get<std::string>();
        const std::string half = folder + page.at("half").get<std::string>();
        _pages.push_back(pages ? pages->Get(assets, size, full, half)
                               : std::make_shared<AtlasPage>(assets, size, full, half));
    }
    // A page index out of range throws here, which empties the whole atlas.
    for (const auto& [name, record] : description.at("sprites").items())
        _sprites.emplace(name, ReadSprite(record, _pages.at(record.at("page").get<std::size_t>())));
}

} // namespace zolvane
