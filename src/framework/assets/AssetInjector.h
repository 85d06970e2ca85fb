#pragma once

#include "engine/core/Task.h"
#include "engine/render/Atlas.h"

#include <memory>
#include <string>

namespace zolvane {

/// Keeps an atlas in memory for as long as it lives. The cache lets go of the atlas with the last injector for it.
///
///     const auto art = co_await AssetInjector::Create(*this, "textures/grove_1");
///     image.SetSprite(art->LoadAsset("bridge"));
class AssetInjector {
public:
    /// Decodes the atlas in the background. One that cannot be loaded is logged and has no sprites.
    static Task<std::shared_ptr<AssetInjector>> Create(Owner& owner, std::string address);

    explicit AssetInjector(std::shared_ptr<const Atlas> assetInMemory) : _assetInMemory(std::move(assetInMemory)) {}
    ~AssetInjector();
    AssetInjector(const AssetInjector&) = delete;
    AssetInjector& operator=(const AssetInjector&) = delete;

    const std::string& Address() const { return _assetInMemory->Address(); }
    const Atlas& LoadAsset() const { return *_assetInMemory; }
    Sprite LoadAsset(std::string_view spriteName) const { return _assetInMemory->Get(spriteName); }

private:
    std::shared_ptr<const Atlas> _assetInMemory;
};

} // namespace zolvane
