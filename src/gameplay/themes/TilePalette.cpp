/*
 * Builds the colours of five tile themes from a few shared materials and three values for each
 * theme: a top, a bottom and a shade. MakePalette works out the locked looks from the free ones
 * with that shade, so a theme lists no locked colours of its own. OfTheme fills the table on its
 * first call and hands out references into it, which stay valid from then on.
 */
#include "gameplay/themes/TilePalette.h"

#include "engine/core/Math.h"

namespace zolvane {

namespace {

constexpr MeshMaterial kHoney{Color::Hex(0xffe2b0), {0.86f, 0.62f, 0.4f}};
constexpr MeshMaterial kGold{Color::Hex(0xffdf86), {0.84f, 0.62f, 0.28f}};
constexpr MeshMaterial kParchment{Color::Hex(0xf6e3bb), {0.78f, 0.64f, 0.44f}};
constexpr MeshMaterial kMaplewood{Color::Hex(0xfde9c4), {0.74f, 0.54f, 0.34f}};
constexpr MeshMaterial kSky{Color::Hex(0x9fd0f7), {0.48f, 0.62f, 0.84f}};
constexpr MeshMaterial kMist{Color::Hex(0xdcefff), {0.62f, 0.74f, 0.88f}};
constexpr MeshMaterial kSunlit{Color::Hex(0xffe9a0), {0.86f, 0.68f, 0.36f}};
constexpr MeshMaterial kAlarm{Color::Hex(0xff7a63), {0.76f, 0.42f, 0.42f}};
constexpr MeshMaterial kBlush{Color::Hex(0xffcdbb), {0.86f, 0.58f, 0.52f}};

/// Pictures take less of the shade than the block does, so that a covered face can still be read.
constexpr float kShadeOnPictures = 0.86f;

/// A covered tile lies in a shade of the theme's own hue; a grey one would look drab.
TilePalette MakePalette(const MeshMaterial& top, const MeshMaterial& bottom, Color shade) {
    const auto withShaded = [shade](const MeshMaterial& material) {
        // The shade multiplies the material's colour and leaves its own shade as it is. With a
        // theme shade of 0.65, a colour component of 0.8 becomes 0.52 on a locked tile.
        return StateMaterials{material, {material.color * shade, material.shade}};
    };
    // A shade component of 0.65 gives 1 - 0.35 * 0.86 = 0.699 here, a little lighter than the 0.65
    // that white would get on the block.
    const StateColors pictures{kWhite, Lerp(kWhite, shade, kShadeOnPictures)};
    return {.faceColors = pictures,
            .wisdomColors = pictures,
            .outlineColors = {kWhite, shade},
            .tile = withShaded(top),
            .bottom = withShaded(bottom),
            .adventure = withShaded(kHoney),
            .wisdomRare = withShaded(kGold),
            .wisdomRegular = withShaded(kParchment),
            .daily = withShaded(kMaplewood),
            .wisdomBlueRare = kSky,
            .wisdomBlueRegular = kMist,
            .highlighted = kSunlit,
            .blocking = {kAlarm, kBlush}};
}

} // namespace

const TilePalette& TilePalette::OfTheme(int faceId) {
    // The place in this list is the theme's id, so an entry put in between shifts the ids after
    // it.
    static const std::array palettes{
        // Jade Night
        MakePalette({Color::Hex(0xfbf4e1), {0.76f, 0.68f, 0.52f}}, {Color::Hex(0x2cb686), {0.42f, 0.68f, 0.7f}},
                    {0.65f, 0.78f, 0.79f}),
        // Peach Dusk
        MakePalette({Color::Hex(0xfff3e6), {0.82f, 0.65f, 0.52f}}, {Color::Hex(0xfa8e79), {0.74f, 0.48f, 0.54f}},
                    {0.77f, 0.68f, 0.75f}),
        // Porcelain Rain
        MakePalette({Color::Hex(0xf8fbff), {0.6f, 0.68f, 0.79f}}, {Color::Hex(0x3566d0), {0.45f, 0.52f, 0.68f}},
                    {0.63f, 0.71f, 0.82f}),
        // Maple Ember
        MakePalette({Color::Hex(0xf9e9c4), {0.72f, 0.55f, 0.32f}}, {Color::Hex(0xe84e31), {0.66f, 0.44f, 0.46f}},
                    {0.77f, 0.67f, 0.62f}),
        // Moonlit Snow
        MakePalette({Color::Hex(0xf6f3fc), {0.63f, 0.6f, 0.75f}}, {Color::Hex(0x7d5cd2), {0.52f, 0.46f, 0.68f}},
                    {0.68f, 0.69f, 0.82f}),
    };
    // Throws std::out_of_range for an id outside 0 to 4, negative ones included.
    return palettes.at(faceId);
}

} // namespace zolvane
