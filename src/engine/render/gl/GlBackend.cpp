#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zolvane {

namespace {
constexpr Color kClearColor = Color::Hex(0x082a33);
/// A few steps of a 16-bit depth buffer, so that rounding never lets an occluder hide its own shape.
constexpr float kOccluderBias = 3.0f / 0xffff;

/// A software driver allocates and frees several megabytes in every frame. Left to itself the C library hands them
/// back to the system each time, and faulting them in again can cost as much as all the drawing.
void KeepFrameMemory() {
#ifdef __GLIBC__
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 24 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 2 * kMebibyte);
#endif
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void DrawIndices(std::uint32_t first, std::uint32_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
}

template <typename T>
void Fill(GLenum buffer, const std::vector<T>& data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

/// While it lives, drawing goes into a texture.
class ScopedFramebuffer {
public:
    explicit ScopedFramebuffer(const GlTexture& target) {
        glGenFramebuffers(1, &_name);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name(), 0);
        // A screenshot takes the same path as the window, so that it shows what the window would.
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, target.Size().x, target.Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }

    ~ScopedFramebuffer() {
        glDeleteFramebuffers(1, &_name);
        glDeleteRenderbuffers(1, &_depth);
    }

    ScopedFramebuffer(const ScopedFramebuffer&) = delete;
    ScopedFramebuffer& operator=(const ScopedFramebuffer&) = delete;

private:
    GLuint _name = 0;
    GLuint _depth = 0;
};

class GlBackend final : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override { glDeleteBuffers(_buffers.size(), _buffers.data()); }

    bool HasPixels() const override { return true; }
    void DrawToWindow(const DrawList& list) override { Draw(list); }
    void DrawToTexture(const DrawList& list, Texture& target) override;
    Bitmap DrawToBitmap(const DrawList& list) override;

private:
    void Draw(const DrawList& list);
    void DrawOccluders(const DrawList& list);
    void Apply(const DrawList& list, const DrawState& state);
    GlTexture& Bind(Texture& texture, GlProgram::TextureUnit unit, const DrawList& list);

    std::array<GLuint, 2> _buffers{};
    /// Compiled when first needed, since each one delays a frame.
    std::map<GlProgram::Variant, GlProgram> _programs;
    /// By the lifetime of the texture that each stands for.
    std::map<std::weak_ptr<void>, GlTexture, std::owner_less<>> _textures;
};

GlBackend::GlBackend() {
    KeepFrameMemory();
    glGenBuffers(_buffers.size(), _buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    const auto describe = [](GlProgram::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(PixelVertex), BufferOffset(offset));
    };
    describe(GlProgram::kPlace, 4, GL_FLOAT, offsetof(PixelVertex, x));
    describe(GlProgram::kUv, 2, GL_FLOAT, offsetof(PixelVertex, u));
    describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(PixelVertex, color));

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glClearColor(kClearColor.r, kClearColor.g, kClearColor.b, 1);
}

void GlBackend::DrawToTexture(const DrawList& list, Texture& target) {
    const ScopedFramebuffer framebuffer(Bind(target, GlProgram::kPictureUnit, list));
    glBindTexture(GL_TEXTURE_2D, 0);
    Draw(list);
}

Bitmap GlBackend::DrawToBitmap(const DrawList& list) {
    GlTexture target;
    target.Allocate(list.pixels, PixelFormat::Rgba, nullptr);
    const ScopedFramebuffer framebuffer(target);
    glBindTexture(GL_TEXTURE_2D, 0);
    Draw(list);

    const std::ptrdiff_t rowBytes = std::ptrdiff_t{list.pixels.x} * Bitmap::kBytesPerPixel;
    Bitmap bitmap{list.pixels, std::vector<std::uint8_t>(rowBytes * list.pixels.y)};
    glReadPixels(0, 0, list.pixels.x, list.pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * rowBytes; };
    for (int y = 0; y < list.pixels.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(list.pixels.y - 1 - y));
    return bitmap;
}

void GlBackend::Draw(const DrawList& list) {
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
    Fill(GL_ARRAY_BUFFER, list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);

    glViewport(0, 0, list.pixels.x, list.pixels.y);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    SetEnabled(GL_DEPTH_TEST, list.occluderIndexCount > 0);
    if (list.occluderIndexCount > 0)
        DrawOccluders(list);

    for (const Batch& batch : list.batches) {
        Apply(list, batch.state);
        DrawIndices(batch.firstIndex, batch.indexCount);
    }
}

/// Most of a stack of tiles is hidden, and a pixel that fails the depth test costs a quarter of one that is shaded.
void GlBackend::DrawOccluders(const DrawList& list) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthRangef(kOccluderBias, 1);
    Apply(list, {.blends = false});
    DrawIndices(0, list.occluderIndexCount);

    glDepthRangef(0, 1 - kOccluderBias);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
}

void GlBackend::Apply(const DrawList& list, const DrawState& state) {
    const GlProgram::Variant variant{state.texture != nullptr, state.effect, state.mask.has_value()};
    _programs.try_emplace(variant, variant).first->second.Use(list, state);
    if (state.mask)
        Bind(*list.masks[*state.mask].texture, GlProgram::kMaskUnit, list);
    if (state.texture)
        Bind(*state.texture, GlProgram::kPictureUnit, list);

    SetEnabled(GL_BLEND, state.blends);
    SetEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        const Vec2Int corner = state.scissor->min;
        const Vec2Int size = state.scissor->Size();
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

GlTexture& GlBackend::Bind(Texture& texture, GlProgram::TextureUnit unit, const DrawList& list) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GlTexture& storage = _textures[texture.Lifetime()];
    texture.Upload(storage, list.pixelsPerCanvasUnit);
    storage.Bind();
    return storage;
}
} // namespace

std::unique_ptr<RenderBackend> MakeGlBackend() {
    return std::make_unique<GlBackend>();
}

} // namespace zolvane
