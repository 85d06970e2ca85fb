#pragma once

#include "engine/render/DrawList.h"

#include <compare>

namespace zolvane {

/// One variant of the shader. Each holds only the code it needs, because a software renderer runs both sides of every
/// branch.
class GlProgram {
public:
    struct Variant {
        bool textured = false;
        Effect::Kind effect = Effect::Kind::None;
        bool masked = false;

        auto operator<=>(const Variant&) const = default;
    };

    enum Attribute { kPlace, kUv, kColor };
    enum TextureUnit { kPictureUnit, kMaskUnit };

    /// A shader that does not compile is logged, and draws nothing.
    explicit GlProgram(const Variant& variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes it current, with the uniforms for a batch of the list.
    void Use(const DrawList& list, const DrawState& state);

private:
    int Uniform(const char* name) const;

    unsigned _name;
    Vec2Int _pixels;
};

} // namespace zolvane
