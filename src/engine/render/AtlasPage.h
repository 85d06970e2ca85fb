#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Task.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace zolvane {

/// One picture of an atlas, baked at full and at half resolution. Whichever suits the window is decoded when it is
/// first drawn, and only the back end keeps the pixels.
class AtlasPage final : public Texture, public Owner {
public:
    AtlasPage(Assets assets, Vec2Int size, std::string fullAddress, std::string halfAddress);

    /// Decodes it on a worker thread, so that the first frame that shows it does not stall.
    Task<> Prepare(float pixelsPerCanvasUnit);

    Vec2Int Size() const override { return _size; }
    void Upload(TextureStorage& storage, float pixelsPerCanvasUnit) override;
    bool HasWhiteCorner() const override { return true; }

private:
    enum class Resolution { Half, Full };

    struct Decoded {
        Resolution resolution;
        Bitmap bitmap;
        std::string error;
    };

    static Resolution ResolutionFor(float pixelsPerCanvasUnit);
    std::function<Decoded()> Decoder(Resolution resolution) const;

    Assets _assets;
    Vec2Int _size;
    std::string _fullAddress;
    std::string _halfAddress;
    std::optional<Decoded> _prepared;
    std::optional<Resolution> _uploaded;
};

} // namespace zolvane
