/*
 * Turns ids into sprites of one shared adventure atlas, with a prefix for each kind of picture:
 * "fox" becomes "item_fox", "sticker_fox" or "scene_fox".
 */
#include "framework/adventures/AdventuresAssetLoader.h"

#include "engine/render/AtlasCache.h"

namespace zolvane {

namespace {

constexpr std::string_view kAdventureAtlas = "ui/adventure";

Sprite FindSprite(std::string_view prefix, std::string_view id) {
    // Returns before the atlas is loaded, so an event without a picture costs nothing.
    if (id.empty())
        return {};
    return AtlasCache::Current().Load(kAdventureAtlas)->Find(std::string(prefix) + std::string(id));
}

} // namespace

Sprite AdventuresAssetLoader::GetFloatingItem(std::string_view id) {
    return FindSprite("item_", id);
}

Sprite AdventuresAssetLoader::GetSticker(std::string_view id) {
    return FindSprite("sticker_", id);
}

Sprite AdventuresAssetLoader::GetBackground(std::string_view id) {
    return FindSprite("scene_", id);
}

} // namespace zolvane
