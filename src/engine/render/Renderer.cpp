/*
 * Takes a frame from an open queue to a finished list, and hands that list to the back end on
 * request. BeginFrame drops the old list before the queue starts over, so until EndFrame runs,
 * Present does nothing and Screenshot returns an empty bitmap.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Scene.h"

namespace zolvane {

namespace {
/// Its pixels exist only in the back end.
class RenderTarget final : public Texture {
public:
    explicit RenderTarget(Vec2Int size) : _size(size) {}

    Vec2Int Size() const override { return _size; }
    void Upload(TextureStorage& storage, float) override {
        // Upload runs before each draw from the texture, so allocating again at the same size
        // would throw away the captured picture.
        if (storage.Size() != _size)
            storage.Allocate(_size, PixelFormat::Rgba, nullptr);
    }

private:
    Vec2Int _size;
};
} // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend, const Screen& screen) : _backend(std::move(backend)) {
    _queue.Begin(screen);
}

DrawQueue& Renderer::BeginFrame(const Screen& screen) {
    _frame = nullptr;
    _queue.Begin(screen);
    return _queue;
}

const DrawList& Renderer::EndFrame() {
    _frame = &_queue.Finish();
    return *_frame;
}

void Renderer::Present() {
    if (_frame)
        _backend->DrawToWindow(*_frame);
}

Bitmap Renderer::Screenshot() {
    return _frame ? _backend->DrawToBitmap(*_frame) : Bitmap();
}

Sprite Renderer::Capture(Scene& scene) {
    const Screen& screen = scene.GetScreen();
    // A separate queue leaves the current frame's list alone.
    DrawQueue queue;
    queue.Begin(screen);
    scene.Draw(queue);

    auto target = std::make_shared<RenderTarget>(screen.pixels);
    _backend->DrawToTexture(queue.Finish(), *target);
    // The target's first row is the bottom one, so v runs upwards here and the sprite needs no
    // flip.
    return {.texture = target, .uvBottomLeft{0, 0}, .uvTopRight{1, 1}, .size = screen.CanvasSize(), .opaque = true};
}

} // namespace zolvane
