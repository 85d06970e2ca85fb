/*
 * Loads expansion textures by id, one download at a time, and remembers those that succeed.
 */
#include "meta/grove/GroveTextures.h"

#include "engine/core/Waits.h"
#include "engine/render/Atlas.h"
#include "framework/assets/AssetInjector.h"

namespace zolvane {

Task<ExpansionTexture> GroveTextures::Load(std::string textureId) {
    // Waits for whatever download is running, even of another texture, unless this one is already
    // loaded.
    while (!_loadedExpansions.contains(textureId) && _download.IsRunning())
        co_await NextFrame();
    if (const auto found = _loadedExpansions.find(textureId); found != _loadedExpansions.end())
        co_return found->second;

    const Task<ExpansionTexture> download = _download = Download(textureId);
    co_return co_await download;
}

Task<ExpansionTexture> GroveTextures::Download(std::string textureId) {
    const std::string address = "textures/" + textureId;
    const std::shared_ptr<AssetInjector> injector = co_await AssetInjector::Create(*this, address);
    // An empty asset isn't remembered, so a later `Load` tries again.
    if (injector->LoadAsset().IsEmpty())
        co_return nullptr;
    co_return _loadedExpansions[textureId] = ExpansionTexture(injector, &injector->LoadAsset());
}

} // namespace zolvane
