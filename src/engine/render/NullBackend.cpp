/*
 * Fulfils the back end's interface with stateless methods that ignore their arguments, so frames
 * can be queued, sorted and batched with no graphics context.
 */
#include "engine/render/RenderBackend.h"

namespace zolvane {

namespace {
class NullBackend final : public RenderBackend {
public:
    bool HasPixels() const override { return false; }
    void DrawToWindow(const DrawList&) override {}
    void DrawToTexture(const DrawList&, Texture&) override {}
    Bitmap DrawToBitmap(const DrawList&) override { return {}; }
};
} // namespace

std::unique_ptr<RenderBackend> MakeNullBackend() {
    return std::make_unique<NullBackend>();
}

} // namespace zolvane
