#pragma once

#include "engine/core/Ambient.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace zolvane {

class Scene;

/// Draws frames. Only `Present` and `Screenshot` reach the back end, so the rest is our own time and can be measured
/// apart:
///
///     scene.Draw(renderer.BeginFrame(screen));
///     renderer.EndFrame();
///     renderer.Present();
class Renderer : public Ambient<Renderer> {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend = MakeNullBackend(), const Screen& screen = {});

    DrawQueue& BeginFrame(const Screen& screen);
    /// Sorts and batches.
    const DrawList& EndFrame();
    /// Draws the frame just ended into the window; the caller swaps the buffers.
    void Present();
    /// Draws the frame just ended into a picture, at the size of its screen whatever the window's.
    Bitmap Screenshot();

    /// Films a scene as it stands, between frames. The sprite is as large as the whole window.
    Sprite Capture(Scene& scene);

    /// Of the last frame.
    int DrawCalls() const { return _frame ? _frame->DrawCalls() : 0; }
    const Screen& GetScreen() const { return _queue.GetScreen(); }
    bool HasPixels() const { return _backend->HasPixels(); }

private:
    std::unique_ptr<RenderBackend> _backend;
    DrawQueue _queue;
    const DrawList* _frame = nullptr;
};

} // namespace zolvane
