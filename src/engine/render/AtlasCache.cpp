/*
 * Keeps one shared atlas for each address, loaded on first request. The background path uses the
 * same `Load`, then has the pages decoded ahead of drawing.
 */
#include "engine/render/AtlasCache.h"

#include "engine/core/Waits.h"
#include "engine/render/Renderer.h"

namespace zolvane {

bool AtlasCache::CanLoad(std::string_view address) const {
    return _assets.Exists(Atlas::DescriptionAddress(address));
}

std::shared_ptr<const Atlas> AtlasCache::Load(std::string_view address) {
    auto found = _atlases.find(address);
    // An atlas that failed to load is kept too, so it is not tried again until `Release` removes
    // it.
    if (found == _atlases.end())
        found = _atlases.emplace(address, std::make_shared<Atlas>(_assets, std::string(address), &_pages)).first;
    return found->second;
}

// The address is taken by value because the coroutine can outlive the caller's string. The local
// `atlas` likewise keeps the pages alive if the address is released during a wait.
Task<std::shared_ptr<const Atlas>> AtlasCache::LoadInBackground(std::string address) {
    const std::shared_ptr<const Atlas> atlas = Load(address);
    std::vector<Task<>> decoding;
    // Without a renderer that has its pixels, the suitable resolution is unknown, so decoding is
    // left to the first draw.
    if (Renderer::Exists() && Renderer::Current().HasPixels())
        for (const auto& page : atlas->Pages())
            decoding.push_back(page->Prepare(Renderer::Current().GetScreen().PixelsPerCanvasUnit()));

    co_await NextFrame();
    for (const Task<>& page : decoding)
        co_await page;
    co_return atlas;
}

void AtlasCache::Release(std::string_view address) {
    if (const auto found = _atlases.find(address); found != _atlases.end())
        _atlases.erase(found);
}

Sprite LoadSprite(std::string_view atlasAddress, std::string_view name) {
    return AtlasCache::Current().Load(atlasAddress)->Get(name);
}

} // namespace zolvane
