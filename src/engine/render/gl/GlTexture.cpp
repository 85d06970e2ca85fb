/*
 * Owns one GL texture and remembers the size and channel layout given to Allocate, which WriteRows
 * relies on and so must follow.
 */
#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

namespace zolvane {

GlTexture::GlTexture() {
    glGenTextures(1, &_name);
    Bind();
    // No mipmaps: they double the cost of a pixel in software, and atlases come at two resolutions instead.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Filters and wrapping are stored in the texture object, so setting them once is enough.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_name);
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

void GlTexture::Allocate(Vec2Int size, PixelFormat format, const std::uint8_t* pixels) {
    const bool rgba = format == PixelFormat::Rgba;
    _size = size;
    _channels = rgba ? GL_RGBA : GL_RED;
    Bind();
    // With null pixels GL reserves the storage and leaves its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, _channels, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    Bind();
    // Rows are replaced at full width, and pixels points at the first row written, not at row 0.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _size.x, rowCount, _channels, GL_UNSIGNED_BYTE, pixels);
}

} // namespace zolvane
