/*
 * Loads an atlas through the shared cache and asks the cache to release it when the last injector
 * goes.
 */
#include "framework/assets/AssetInjector.h"

#include "engine/render/AtlasCache.h"

namespace zolvane {

Task<std::shared_ptr<AssetInjector>> AssetInjector::Create(Owner&, std::string address) {
    std::shared_ptr<const Atlas> atlas = co_await AtlasCache::Current().LoadInBackground(address);
    co_return std::make_shared<AssetInjector>(std::move(atlas));
}

AssetInjector::~AssetInjector() {
    constexpr long kThisAndTheCache = 2;
    // With a second injector alive the count is 3, so the atlas stays.
    if (AtlasCache::Exists() && _assetInMemory.use_count() <= kThisAndTheCache)
        AtlasCache::Current().Release(Address());
}

} // namespace zolvane
