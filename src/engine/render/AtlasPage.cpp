/*
 * Supplies an atlas page's pixels at the resolution that suits the screen's density. `Prepare` may
 * decode them early on a worker thread; `Upload` takes that result if it still fits, or else
 * decodes on the spot. `_uploaded` and `_prepared` record what has been done, so that neither
 * method repeats it.
 */
#include "engine/render/AtlasPage.h"

#include "engine/assets/Background.h"
#include "engine/render/RenderLog.h"

namespace zolvane {

namespace {
/// Half pages suit half a pixel a canvas unit; much above that they look soft.
constexpr float kMaxDensityOfHalfPages = 0.56f;
} // namespace

AtlasPage::AtlasPage(Assets assets, Vec2Int size, std::string fullAddress, std::string halfAddress)
    : _assets(std::move(assets)), _size(size), _fullAddress(std::move(fullAddress)),
      _halfAddress(std::move(halfAddress)) {}

Task<> AtlasPage::Prepare(float pixelsPerCanvasUnit) {
    const Resolution wanted = ResolutionFor(pixelsPerCanvasUnit);
    if (_uploaded == wanted || (_prepared && _prepared->resolution == wanted))
        co_return;
    const std::function<Decoded()> decode = Decoder(wanted);
    Decoded decoded = co_await RunInBackground(*this, decode);
    // It may have been drawn meanwhile.
    if (_uploaded != wanted)
        _prepared = std::move(decoded);
}

void AtlasPage::Upload(TextureStorage& storage, float pixelsPerCanvasUnit) {
    const Resolution wanted = ResolutionFor(pixelsPerCanvasUnit);
    // Storage with no size holds no pixels, so it is filled even if this resolution was uploaded
    // before.
    if (_uploaded == wanted && storage.Size() != Vec2Int())
        return;

    // A prepared bitmap of the other resolution is no use now; the reset below discards it.
    Decoded decoded = _prepared && _prepared->resolution == wanted ? std::move(*_prepared) : Decoder(wanted)();
    _prepared.reset();
    _uploaded = wanted;

    Bitmap& bitmap = decoded.bitmap;
    // A failed decode leaves the pixels empty. A transparent page of 64 by 64 stands in, and as
    // `_uploaded` is already set, the decode is not tried again on each draw.
    if (bitmap.pixels.empty()) {
        kRenderLog.Error("Cannot load a page of art: {}", decoded.error);
        constexpr int kBlankSide = 64;
        bitmap = {Vec2Int(kBlankSide), std::vector<std::uint8_t>(kBlankSide * kBlankSide * Bitmap::kBytesPerPixel)};
    }
    // The corner lies at the outer edge of a gutter, where no sprite's filtering reaches.
    std::fill_n(bitmap.pixels.begin(), Bitmap::kBytesPerPixel, 255);
    storage.Allocate(bitmap.size, PixelFormat::Rgba, bitmap.pixels.data());
}

// A density of 0.5 takes the half page, as does exactly 0.56; a density of 1 takes the full one.
AtlasPage::Resolution AtlasPage::ResolutionFor(float pixelsPerCanvasUnit) {
    return pixelsPerCanvasUnit > kMaxDensityOfHalfPages ? Resolution::Full : Resolution::Half;
}

std::function<AtlasPage::Decoded()> AtlasPage::Decoder(Resolution resolution) const {
    const std::string& address = resolution == Resolution::Full ? _fullAddress : _halfAddress;
    // The lambda holds copies and no pointer to the page, so a worker can run it without touching
    // the page's members. A read or decoding error comes back as text in the result.
    return [assets = _assets, address, resolution]() -> Decoded {
        try {
            return {resolution, Bitmap::DecodePng(assets.Read(address))};
        } catch (const std::runtime_error& error) {
            return {.resolution = resolution, .error = fmt::format("{}: {}", address, error.what())};
        }
    };
}

} // namespace zolvane
