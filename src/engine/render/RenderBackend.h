#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <memory>

namespace zolvane {

/// Turns draw lists into pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// False if textures are never read, so that nobody need decode them.
    virtual bool HasPixels() const = 0;
    virtual void DrawToWindow(const DrawList& list) = 0;
    /// The list's bottom row becomes the texture's first.
    virtual void DrawToTexture(const DrawList& list, Texture& target) = 0;
    virtual Bitmap DrawToBitmap(const DrawList& list) = 0;
};

/// Draws nothing and needs no window. Its bitmaps are empty.
std::unique_ptr<RenderBackend> MakeNullBackend();

/// OpenGL ES 3. The context must be current for as long as the back end lives.
std::unique_ptr<RenderBackend> MakeGlBackend();

} // namespace zolvane
