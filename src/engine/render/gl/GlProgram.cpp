/*
 * Builds a GL program from a shared vertex shader and a fragment shader whose parts are chosen by
 * #define lines, then feeds it the uniforms of a batch. The constructor compiles, links and sets
 * the texture units, which hold from then on because GL keeps uniform values in the program
 * object. Use makes the program current and sets what varies between batches. A failed link leaves
 * the name at 0.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/RenderLog.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <string>

namespace zolvane {

namespace {
// Maps pixels to clip space: on a target 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5. Depth
// runs the other way, from 1 at z = 0 to -1 at z = 1. The w of a place is no coordinate but the
// number that the effects read as value.
constexpr const char* kVertexShader = R"(
uniform vec2 pixels;
layout(location = 0) in vec4 place;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;
out float value;

void main() {
    gl_Position = vec4(place.xy / pixels * 2.0 - 1.0, 1.0 - 2.0 * place.z, 1.0);
    uv = vertexUv;
    tint = vertexColor;
    value = place.w;
}
)";

// Colours are premultiplied throughout.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform vec2 pictureSize;
uniform sampler2D mask;
uniform vec4 maskUvs;
uniform mat3x2 maskShareFromPixel;
uniform float maskInverted;
in vec2 uv;
in vec4 tint;
in float value;
out vec4 result;

#ifdef EROSION
float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 along = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), along.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), along.x), along.y);
}
#endif

void main() {
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
#else
    vec4 texel = vec4(1.0);
#endif

#if defined(GRAYSCALE)
    texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
#elif defined(DISTANCE_FIELD)
    // From the scale, since the field's own slope is lost across a stroke that is only a pixel or two wide.
    float perPixel = length(dFdx(uv) * pictureSize) / (2.0 * float(FIELD_SPREAD));
    texel = vec4(clamp((texel.r - value) / perPixel + 0.5, 0.0, 1.0));
#elif defined(SHINE)
    texel.rgb = mix(texel.rgb, texel.aaa, 0.7 * smoothstep(0.0, 1.0, 1.0 - abs(value)));
#elif defined(EROSION)
    vec2 point = uv * pictureSize;
    float inside = value + 1.1 * Noise(point / 46.0) + 0.4 * Noise(point / 13.0) - 0.75;
    const vec3 glow = vec3(1.0, 0.88, 0.52);
    texel.rgb = mix(glow * texel.a, texel.rgb, smoothstep(0.04, 0.25, inside));
    texel *= smoothstep(0.0, 0.06, inside);
#endif

#ifdef MASKED
    vec2 share = maskShareFromPixel * vec3(gl_FragCoord.xy, 1.0);
    vec2 within = step(abs(share - 0.5), vec2(0.5));
    float cover = texture(mask, mix(maskUvs.xy, maskUvs.zw, share)).a * within.x * within.y;
    texel *= abs(maskInverted - cover);
#endif
    result = texel * tint;
}
)";

// Each define ends in a newline, because a directive takes up its whole line.
std::string EffectDefine(Effect::Kind effect) {
    switch (effect) {
    case Effect::Kind::Grayscale:
        return "#define GRAYSCALE\n";
    case Effect::Kind::DistanceField:
        // The shader divides by twice the spread to learn how far the field moves in one screen
        // pixel. With a spread of 4 and one texel to a pixel, that is 1 / 8.
        return fmt::format("#define DISTANCE_FIELD\n#define FIELD_SPREAD {}\n", Effect::kFieldSpread);
    case Effect::Kind::Shine:
        return "#define SHINE\n";
    case Effect::Kind::Erosion:
        return "#define EROSION\n";
    case Effect::Kind::None:
        break;
    }
    return "";
}

void Attach(GLuint program, GLenum stage, const std::string& body) {
    // The version line must come before all else in the source, so it is added here, ahead of the
    // defines.
    const std::string source = "#version 300 es\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // The status is not read here: a stage that failed to compile makes the link fail, and the
    // constructor reports that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}
} // namespace

GlProgram::GlProgram(const Variant& variant) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, kVertexShader);
    Attach(_name, GL_FRAGMENT_SHADER,
           fmt::format("{}{}{}{}", variant.textured ? "#define TEXTURED\n" : "",
                       variant.masked ? "#define MASKED\n" : "", EffectDefine(variant.effect), kFragmentShader));
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
        kRenderLog.Error("A shader does not compile: {}", reason.data());
        // The name becomes 0, which glDeleteProgram ignores when the destructor runs.
        glDeleteProgram(std::exchange(_name, 0));
        return;
    }
    // glUniform calls act on the current program, so this has to come before them.
    glUseProgram(_name);
    // A variant without a texture or mask has no such active uniform. Its location is then -1,
    // which glUniform ignores.
    glUniform1i(Uniform("picture"), kPictureUnit);
    glUniform1i(Uniform("mask"), kMaskUnit);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Use(const DrawList& list, const DrawState& state) {
    glUseProgram(_name);
    // Stores the new size and compares the old one in a single step, so the uniform is sent only
    // when the target's size changes.
    if (std::exchange(_pixels, list.pixels) != list.pixels)
        glUniform2fv(Uniform("pixels"), 1, &Vec2(_pixels)[0]);
    // Only these two effects read pictureSize. It is sent for each such batch, since the texture
    // may differ from the last one.
    if ((state.effect == Effect::Kind::Erosion || state.effect == Effect::Kind::DistanceField) && state.texture)
        glUniform2fv(Uniform("pictureSize"), 1, &Vec2(state.texture->Size())[0]);
    if (state.mask) {
        // The index refers to the masks of this very list, so state and list must belong together.
        const MaskState& mask = list.masks[*state.mask];
        glUniform4fv(Uniform("maskUvs"), 1, &mask.uvs[0]);
        // Three columns of two floats, already in GL's column order, hence no transposing.
        glUniformMatrix3x2fv(Uniform("maskShareFromPixel"), 1, GL_FALSE, &mask.shareFromPixel[0][0]);
        // The shader takes abs(inverted - cover): a cover of 0.25 stays 0.25, or becomes 0.75 when
        // inverted. Outside the mask cover is 0, so an inverted mask shows everything there.
        glUniform1f(Uniform("maskInverted"), mask.inverted ? 1 : 0);
    }
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_name, name);
}

} // namespace zolvane
